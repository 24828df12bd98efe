"""PNG from SVG, and from rows of pixels."""
import functools
import struct
import subprocess
import zlib


def _convert(arguments, text=None):
    return subprocess.run(["rsvg-convert", *arguments], input=text, stdout=subprocess.PIPE, check=True).stdout


def rasterise_file(path, *options):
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
