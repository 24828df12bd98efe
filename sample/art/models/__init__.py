"""One module for each family of models. Its models() maps a name to a mesh, a list of nodes or a Model."""
