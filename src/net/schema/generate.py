#!/usr/bin/env python3
"""Generates the C++ of the wire schema: generate.py PROTOC OUTPUT_DIR FILE.proto...

Beside what protoc writes, this makes
  - for each file of enums, NAME.h with scoped enums in PascalCase that needs no protobuf header, and
  - for each folder, one source that includes all of its generated ones, as each costs a second of headers.
"""
import re
import subprocess
import sys
from collections import defaultdict
from pathlib import Path


def pascal_case(name):
    if name.isupper():
        return "".join(word.capitalize() for word in name.split("_"))
    return name[0].upper() + name[1:]


def enum_header(proto, enums):
    lines = [f"// Generated from {proto}.", "#pragma once", "#include <string>", "namespace VEK::Pelora::Protobuf {"]
    for name, body in enums:
        values = [(pascal_case(value), number) for value, number in re.findall(r"(\w+) = (\d+);", body)]
        lines.append(f"enum class {name} : int {{")
        lines += [f"    {value} = {number}," for value, number in values]
        lines += ["};", f"inline std::string ToString({name} value) {{", "    switch (value) {"]
        lines += [f'    case {name}::{value}: return "{value}";' for value, _ in values]
        lines += ["    }", "    return std::to_string(static_cast<int>(value));", "}"]
    return lines + ["}"]


def joined_source(protos):
    # Every generated source has file-local tables of these names.
    tables = ("schemas", "file_default_instances")
    lines = []
    for proto in protos:
        lines += [f"#define {table} {table}_{proto.stem}" for table in tables]
        lines.append(f'#include "{proto.with_suffix(".pb.cc")}"')
        lines += [f"#undef {table}" for table in tables]
    return lines


# The schema is shared with the server, which gives these files the common records' import although they use none.
IMPORTS_KEPT_UNUSED = {
    ("game/ChangePlayerName.proto", "SubMessages.proto"),
    ("game/CheckPlayerName.proto", "SubMessages.proto"),
}


def is_kept_unused_import(line):
    warning = re.fullmatch(r"(\S+):\d+:\d+: warning: Import (\S+) is unused\.", line)
    return bool(warning) and warning.groups() in IMPORTS_KEPT_UNUSED


def run_protoc(protoc, output, protos):
    result = subprocess.run([protoc, "--proto_path=.", f"--cpp_out={output}", *protos], stderr=subprocess.PIPE, text=True)
    sys.stderr.writelines(line for line in result.stderr.splitlines(True) if not is_kept_unused_import(line.rstrip()))
    result.check_returncode()


def main(protoc, output, *protos):
    output = Path(output)
    output.mkdir(parents=True, exist_ok=True)
    run_protoc(protoc, output, protos)

    folders = defaultdict(list)
    for proto in map(Path, protos):
        folders[proto.parent.name or "root"].append(proto)
        enums = re.findall(r"enum (\w+) \{(.*?)\}", proto.read_text(), re.DOTALL)
        if enums:
            (output / proto.with_suffix(".h")).write_text("\n".join(enum_header(proto, enums)) + "\n")
    for folder, members in folders.items():
        (output / f"{folder}.cc").write_text("\n".join(joined_source(members)) + "\n")


if __name__ == "__main__":
    main(*sys.argv[1:])
