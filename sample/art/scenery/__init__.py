"""The three places. Each is one model: ground, water, everything that stands about, and where one can walk."""
