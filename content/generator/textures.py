"""The texture file formats."""

import io
import struct
import zlib

from PIL import Image

PVR_VERSION_3 = 0x03525650
PVR_PREMULTIPLIED = 0x02
PVR_RGBA8888 = b"rgba\x08\x08\x08\x08"


def decode_png(data):
    return Image.open(io.BytesIO(data)).convert("RGBA")


def encode_png(image):
    stream = io.BytesIO()
    image.save(stream, "PNG", compress_level=2)
    return stream.getvalue()


def encode_pvr_ccz(image):
    """An uncompressed PVR v3 texture with premultiplied alpha, inside the zlib wrapper."""
    header = struct.pack("<II8s", PVR_VERSION_3, PVR_PREMULTIPLIED, PVR_RGBA8888)
    # Colour space, channel type, height, width, depth, surfaces, faces, mipmap levels, metadata size.
    header += struct.pack("<9I", 0, 0, image.height, image.width, 1, 1, 1, 1, 0)
    texture = header + image.convert("RGBa").tobytes()
    # Signature, compression (zlib), version, reserved, unpacked length.
    return struct.pack(">4sHHII", b"CCZ!", 0, 2, 0, len(texture)) + zlib.compress(texture, 2)


ENCODERS = {"png": encode_png, "pvr.ccz": encode_pvr_ccz}
