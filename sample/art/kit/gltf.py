"""Writes binary glTF. glTF is right-handed, so x is mirrored here and the packer mirrors it back."""
import json
import struct

from .maths import add, quaternion

_COMPONENTS = {"f": 5126, "H": 5123, "I": 5125}
_SHAPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4"}


def _point(p):
    return (round(-p[0], 4) + 0.0, round(p[1], 4) + 0.0, round(p[2], 4) + 0.0)


def _rotation(angles):
    x, y, z, w = quaternion(*angles)
    return (round(x, 6), round(-y, 6), round(-z, 6), round(w, 6))


def _colour(c):
    linear = [v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4 for v in c[:3]]
    return tuple(round(v * 65535) for v in (*linear, c[3]))


class _Writer:
    def __init__(self):
        self.document = {"asset": {"version": "2.0"}, "scene": 0}
        self.blob = bytearray()
        self.meshes, self.materials, self.nodes = {}, {}, {}

    def append(self, kind, entry):
        self.document.setdefault(kind, []).append(entry)
        return len(self.document[kind]) - 1

    def view(self, data):
        index = self.append("bufferViews", {"buffer": 0, "byteOffset": len(self.blob), "byteLength": len(data)})
        self.blob += data + bytes(-len(data) % 4)
        return index

    def accessor(self, rows, code="f", bounded=False, **more):
        data = struct.pack(f"<{len(rows) * len(rows[0])}{code}", *(v for row in rows for v in row))
        if bounded:
            more.update(min=[min(c) for c in zip(*rows)], max=[max(c) for c in zip(*rows)])
        return self.append(
            "accessors",
            {
                "bufferView": self.view(data),
                "componentType": _COMPONENTS[code],
                "count": len(rows),
                "type": _SHAPES[len(rows[0])],
                **more,
            },
        )

    def material(self, material):
        if material not in self.materials:
            surface = {"metallicFactor": 0}
            entry = {
                "name": material.name,
                "pbrMetallicRoughness": surface,
                "extras": {"shader": material.shader, "castShadows": material.shadows},
            }
            if material.blended:
                entry["alphaMode"] = "BLEND"
            if material.picture:
                image = {
                    "name": material.name + "Picture",
                    "mimeType": "image/png",
                    "bufferView": self.view(material.picture),
                }
                texture = {
                    "source": self.append("images", image),
                    "sampler": self.append("samplers", {"wrapS": 33071, "wrapT": 33071}),
                }
                surface["baseColorTexture"] = {"index": self.append("textures", texture)}
            self.materials[material] = self.append("materials", entry)
        return self.materials[material]

    def mesh(self, node):
        key = (node.mesh, node.material)
        if key not in self.meshes:
            corners = {}
            indices = [
                (corners.setdefault(c, len(corners)),) for triangle in node.mesh.triangles for c in triangle[::-1]
            ]
            attributes = {
                "POSITION": self.accessor([_point(p) for p, _, _ in corners], bounded=True),
                "NORMAL": self.accessor([_point(n) for _, n, _ in corners]),
                "COLOR_0": self.accessor([_colour(c) for _, _, c in corners], "H", normalized=True),
            }
            if node.material.uv_of:
                attributes["TEXCOORD_0"] = self.accessor([node.material.uv_of(p) for p, _, _ in corners])
            primitive = {
                "attributes": attributes,
                "material": self.material(node.material),
                "indices": self.accessor(indices, "H" if len(corners) < 65535 else "I"),
            }
            self.meshes[key] = self.append("meshes", {"name": node.name, "primitives": [primitive]})
        return self.meshes[key]

    def node(self, node):
        entry = {
            "name": node.name,
            "translation": _point(node.at),
            "rotation": _rotation(node.turn),
            "scale": [round(node.size, 4)] * 3,
        }
        index = self.append("nodes", entry)
        self.nodes[node.name] = (index, node)
        if node.mesh:
            entry["mesh"] = self.mesh(node)
        if node.hidden:
            entry["extras"] = {"hidden": True}
        if node.children:
            entry["children"] = [self.node(child) for child in node.children]
        return index

    def clip(self, clip):
        last = len(clip.poses) - 1
        times = self.accessor([(clip.seconds * i / last,) for i in range(last + 1)], bounded=True)
        samplers, channels = [], []
        for track in clip.poses[0]:
            name, _, moves = track.partition(".")
            index, node = self.nodes[name]
            rows = [_point(add(node.at, pose[track])) if moves else _rotation(pose[track]) for pose in clip.poses]
            channels.append(
                {"sampler": len(samplers), "target": {"node": index, "path": "translation" if moves else "rotation"}}
            )
            samplers.append({"input": times, "output": self.accessor(rows)})
        self.append(
            "animations", {"name": clip.name, "samplers": samplers, "channels": channels, "extras": {"loop": clip.loop}}
        )


def encode(model):
    writer = _Writer()
    writer.append("scenes", {"nodes": [writer.node(node) for node in model.nodes]})
    for clip in model.clips:
        writer.clip(clip)
    writer.append("buffers", {"byteLength": len(writer.blob)})
    text = json.dumps(writer.document, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    chunks = (
        struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(writer.blob), b"BIN") + writer.blob
    )
    return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks
