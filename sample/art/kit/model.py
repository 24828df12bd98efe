"""A model is a tree of nodes, with materials and clips."""
from dataclasses import dataclass, field
from typing import Callable, Optional

from .mesh import Mesh


@dataclass(frozen=True)
class Material:
    name: str
    shader: str = "Lit"
    blended: bool = False
    shadows: bool = False
    picture: bytes = b""  # a PNG
    uv_of: Optional[Callable] = None  # position -> place in the picture, from its top left


MATTE = Material("Matte", shadows=True)
UNSHADOWED = Material("Unshadowed")
FOLIAGE = Material("Foliage", "Foliage", shadows=True)
HERBS = Material("Herbs", "Foliage")
GLOW = Material("Glow", "Unlit")
DECAL = Material("Decal", "Unlit", blended=True)
HALO = Material("Halo", "Additive", blended=True)
RIPPLING = Material("Water", "Water", blended=True)


@dataclass
class Node:
    name: str
    mesh: Optional[Mesh] = None
    children: list = field(default_factory=list)
    at: tuple = (0, 0, 0)
    turn: tuple = (0, 0, 0)
    size: float = 1
    material: Material = MATTE
    hidden: bool = False  # only there for a collider


@dataclass
class Clip:
    """Evenly spaced poses. A pose maps a node's name to its Euler angles, and "name.at" to an offset from its place."""

    name: str
    seconds: float
    poses: list
    loop: bool = False


@dataclass
class Model:
    nodes: list
    clips: list = field(default_factory=list)


def as_model(thing):
    """Lets a family return a bare mesh or a list of nodes."""
    if isinstance(thing, Mesh):
        return Model([Node("Body", thing)])
    return Model(thing) if isinstance(thing, list) else thing


def grounded(models):
    """Saves the triangles that nobody sees on things that stay upright."""
    models = {name: as_model(model) for name, model in models.items()}
    for model in models.values():
        model.nodes[0].mesh = model.nodes[0].mesh.without_undersides()
    return models
