"""The modelling kit: vectors, meshes, shapes, and writers for the media that the packer reads.

Everything is modelled in the engine's frame: +X right, +Y up, +Z forward, angles in degrees. A model stands on its
origin and faces +Z.
"""
