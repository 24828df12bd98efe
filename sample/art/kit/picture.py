"""PNG from SVG, and from rows of pixels."""
import functools
import struct
import subprocess
import zlib
from pathlib import Path
from xml.parsers import expat


class SourceError(Exception):
    """A fault of an art source, at its line."""

    def __init__(self, path, line, message):
        super().__init__(path, line, message)
        self.path, self.line, self.message = path, line, message


def _convert(arguments, text=None):
    return subprocess.run(["rsvg-convert", *arguments], input=text, stdout=subprocess.PIPE, check=True).stdout


@functools.cache
def _read_svg(path):
    """The ids of the file's elements, and its references as (line, element, href)."""
    ids, references = set(), []

    def start(element, attributes):
        ids.add(attributes.get("id", ""))
        href = attributes.get("href", attributes.get("xlink:href"))
        if href is not None:
            references.append((parser.CurrentLineNumber, element, href))

    parser = expat.ParserCreate()
    parser.StartElementHandler = start
    try:
        parser.Parse(path.read_bytes(), True)
    except expat.ExpatError as error:
        raise SourceError(path, error.lineno, f"this is no well-formed SVG: {expat.ErrorString(error.code)}") from None
    return ids, references


def _check_references(path):
    """A reference to a file or element that is missing draws nothing, and the converter would say nothing of it."""
    _, references = _read_svg(path)
    for line, element, href in references:
        if href.startswith("data:"):
            continue
        file, _, element_id = href.partition("#")
        target = (path.parent / file).resolve() if file else path
        if not target.is_file():
            raise SourceError(path, line, f'<{element} href="{href}"> names {file}, which does not exist')
        if element_id and element_id not in _read_svg(target)[0]:
            where = file or "this file"
            raise SourceError(path, line, f'<{element} href="{href}">: no element of {where} has the id {element_id}')


def rasterise_file(path, *options):
    path = Path(path).resolve()
    _check_references(path)
    return _convert([*options, str(path)])


@functools.cache
def rasterise(drawing, width, height, zoom=1):
    """Draws SVG elements on a canvas of width by height units."""
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{drawing}</svg>'
    return _convert(["--zoom", str(zoom)], svg.encode())


def encode_pixels(rows):
    """Rows of RGBA bytes, top row first."""

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    pixels = b"".join(bytes([0] + [value for pixel in row for value in pixel]) for row in rows)
    return (
        b"\x89PNG\r\n\x1a\n"
        + chunk(b"IHDR", struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 6, 0, 0, 0))
        + chunk(b"IDAT", zlib.compress(pixels))
        + chunk(b"IEND", b"")
    )
