"""Writes a Figure as binary glTF: one skinned, vertex-coloured primitive and its clips."""

import json
import struct

from .. import colors
from . import geometry

_KEYS_A_SECOND = 20
_COMPONENTS = {"f": 5126, "B": 5121, "H": 5123}
_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}


def to_glb(figure, scale=1, mesh=True, clips=True):
    writer = _Writer(figure, scale)
    if mesh:
        writer.add_mesh()
    if clips and figure.clips:
        writer.add_clips()
    return writer.finish()


class _Writer:
    def __init__(self, figure, scale):
        self.figure, self.scale = figure, scale
        self.data = bytearray()
        self.accessors = {}  # by contents: clips repeat much
        self.index = {name: index for index, name in enumerate(figure.joints)}
        self.roots = [self.index[name] for name, joint in figure.joints.items() if joint.parent is None]
        self.tree = {"asset": {"version": "2.0"}, "scene": 0,
                     "scenes": [{"nodes": self.roots, "extras": {"collider": figure.tappable}}],
                     "nodes": [self._node(name) for name in figure.joints], "bufferViews": [], "accessors": []}

    def _place(self, name, offset=(0, 0, 0)):
        """Where a joint lies in its parent."""
        joint = self.figure.joints[name]
        origin = self.figure.joints[joint.parent].at if joint.parent else (0, 0, 0)
        return tuple(round(value * self.scale, 5)
                     for value in geometry.add(geometry.subtract(joint.at, origin), offset))

    def _node(self, name):
        children = [self.index[child] for child, joint in self.figure.joints.items() if joint.parent == name]
        node = {"name": name, "translation": self._place(name),
                "rotation": [round(value, 7) for value in geometry.quaternion(self.figure.joints[name].turn)]}
        return node | ({"children": children} if children else {})

    def _accessor(self, rows, form="f", bounded=False, normalized=False):
        data = struct.pack(f"<{len(rows) * len(rows[0])}{form}", *(value for row in rows for value in row))
        key = data, len(rows), form, bounded, normalized
        if key not in self.accessors:
            self.accessors[key] = len(self.tree["accessors"])
            accessor = {"bufferView": self.accessors[key], "componentType": _COMPONENTS[form], "count": len(rows),
                        "type": _TYPES[len(rows[0])], "normalized": normalized}
            if bounded:
                columns = list(zip(*struct.iter_unpack(f"<{len(rows[0])}{form}", data)))
                accessor.update(min=list(map(min, columns)), max=list(map(max, columns)))
            self.tree["accessors"].append(accessor)
            self.tree["bufferViews"].append({"buffer": 0, "byteOffset": len(self.data), "byteLength": len(data)})
            self.data += data + bytes(-len(data) % 4)
        return self.accessors[key]

    def add_mesh(self):
        bones = [name for name, joint in self.figure.joints.items() if not joint.is_spot]
        vertices, indices = [], []
        for bone, color, shape in self.figure.parts:
            for face in shape:
                first, normal = len(vertices), geometry.normal(face)
                if color in self.figure.evenly_lit:
                    normal = geometry.unit((normal[0], max(normal[1], 0) + 0.4, normal[2]))
                rest = normal, (*colors.rgb(color), 255), (bones.index(bone), 0, 0, 0)
                vertices += [(geometry.times(point, self.scale), *rest) for point in face]
                indices += [(first + corner,) for fan in range(1, len(face) - 1) for corner in (0, fan, fan + 1)]
        positions, normals, tints, joints = zip(*vertices)
        attributes = {
            "POSITION": self._accessor(positions, bounded=True), "NORMAL": self._accessor(normals),
            "TEXCOORD_0": self._accessor([((x + z) / 2, y / 2) for x, y, z in positions]),
            "COLOR_0": self._accessor(tints, "B", normalized=True), "JOINTS_0": self._accessor(joints, "B"),
            "WEIGHTS_0": self._accessor([(255, 0, 0, 0)] * len(vertices), "B", normalized=True)}
        binds = [(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, *geometry.times(self.figure.joints[name].at, -self.scale), 1)
                 for name in bones]
        self.roots.append(len(self.tree["nodes"]))
        self.tree["nodes"].append({"name": "skin", "mesh": 0, "skin": 0})
        self.tree.update(
            meshes=[{"primitives": [{"attributes": attributes, "indices": self._accessor(indices, "H"),
                                     "material": 0}]}],
            materials=[{"name": "figure", "pbrMetallicRoughness": {"metallicFactor": 0}}],
            skins=[{"joints": [self.index[name] for name in bones], "inverseBindMatrices": self._accessor(binds)}])

    def add_clips(self):
        self.tree["animations"] = [self._animation(name, clip) for name, clip in self.figure.clips.items()]

    def _animation(self, name, clip):
        steps = max(round(clip.seconds * _KEYS_A_SECOND), 1) if not clip.loops else 16
        poses = [clip.pose(step / steps) for step in range(steps + 1)]
        times = self._accessor([(clip.seconds * step / steps,) for step in range(steps + 1)], bounded=True)
        samplers, channels = [], []
        for track in dict.fromkeys(track for pose in poses for track in pose):
            joint, values = track.lstrip("@"), [pose.get(track, (0, 0, 0)) for pose in poses]
            moves = track != joint
            rows = [self._place(joint, value) if moves else geometry.quaternion(value) for value in values]
            target = {"node": self.index[joint], "path": "translation" if moves else "rotation"}
            channels.append({"sampler": len(samplers), "target": target})
            samplers.append({"input": times, "output": self._accessor(rows)})
        return {"name": name, "samplers": samplers, "channels": channels,
                "extras": {"wrap": "loop" if clip.loops else "once"}}

    def finish(self):
        self.tree["buffers"] = [{"byteLength": len(self.data)}]
        text = json.dumps(self.tree, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = (struct.pack("<I4s", len(text), b"JSON") + text
                  + struct.pack("<I4s", len(self.data), b"BIN\0") + self.data)
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks
