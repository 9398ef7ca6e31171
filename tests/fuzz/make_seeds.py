#!/usr/bin/env python3
"""Writes the seed files of the binary fuzz targets: make_seeds.py <folder>.

<folder>/wav and <folder>/zip get a few small, well-formed files each, the same bytes every run,
so the fuzzers start from inputs their readers accept rather than from nothing."""

import math
import struct
import sys
import zipfile
from pathlib import Path

FIXED_TIME = (2020, 1, 1, 0, 0, 0)


def chunk(tag, body):
    pad = b"\0" if len(body) % 2 else b""
    return tag + struct.pack("<I", len(body)) + body + pad


def wav(code, channels, rate, bits, samples, extra=b""):
    block = channels * bits // 8
    fmt = struct.pack("<HHIIHH", code, channels, rate, rate * block, block, bits)
    body = b"WAVE" + chunk(b"fmt ", fmt) + extra + chunk(b"data", samples)
    return b"RIFF" + struct.pack("<I", len(body)) + body


def tone(count, scale):
    return [math.sin(i / 3.0) * scale for i in range(count)]


def write_wavs(folder):
    folder.mkdir(parents=True, exist_ok=True)
    pcm = b"".join(struct.pack("<h", int(v)) for v in tone(64, 12000))
    floats = b"".join(struct.pack("<f", v) for v in tone(64, 0.5))
    (folder / "pcm16_mono.wav").write_bytes(wav(1, 1, 22050, 16, pcm))
    (folder / "pcm16_stereo.wav").write_bytes(wav(1, 2, 44100, 16, pcm))
    (folder / "float32_stereo.wav").write_bytes(wav(3, 2, 48000, 32, floats))
    # An odd-sized chunk before the samples: its pad byte must be skipped.
    (folder / "with_list.wav").write_bytes(wav(1, 1, 8000, 16, pcm[:32], chunk(b"LIST", b"INFOabc")))


def write_zips(folder):
    folder.mkdir(parents=True, exist_ok=True)
    entries = [("level/words.txt", b"cat\nsat\nmat\n" * 8), ("level/", b""), ("data.bin", bytes(range(64)))]
    for name, method in (("stored.zip", zipfile.ZIP_STORED), ("deflated.zip", zipfile.ZIP_DEFLATED)):
        with zipfile.ZipFile(folder / name, "w") as archive:
            for entry, data in entries:
                info = zipfile.ZipInfo(entry, FIXED_TIME)
                info.compress_type = method
                archive.writestr(info, data)


def main():
    out = Path(sys.argv[1])
    write_wavs(out / "wav")
    write_zips(out / "zip")


if __name__ == "__main__":
    main()
