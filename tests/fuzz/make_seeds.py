#!/usr/bin/env python3
"""Writes fuzzing seeds into OUT/<target>/: for the dispatcher every golden case (its copies joined
by a 0xFF byte), for the stored form arrays in its bytes, and a few texts and templates."""
import glob
import hashlib
import json
import os
import re
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def put(out, target, data):
    folder = os.path.join(out, target)
    os.makedirs(folder, exist_ok=True)
    name = hashlib.sha1(data).hexdigest()[:16]
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def stored_string(text):
    units = text.encode("utf-16-le", "surrogatepass")
    return struct.pack("<Q", len(units) // 2) + units


def stored_form(dimension, items, rows):
    out = struct.pack("<Q", 22) + b"serialization::archive" + struct.pack("<HBBBBI", 16, 4, 4, 4, 8, 1)
    out += b"\0" + struct.pack("<I", 0) + stored_string(dimension)
    out += b"\0" + struct.pack("<I", 0) + struct.pack("<QI", len(items), 0)
    out += b"".join(stored_string(s) for s in items)
    out += b"\0" + struct.pack("<I", 0) + struct.pack("<QI", len(rows), 0)
    for row in rows:
        out += struct.pack("<QI", len(row), 0) + b"".join(stored_string(s) for s in row)
    return out


def main(out):
    templates = set()
    for path in sorted(glob.glob(os.path.join(HERE, "..", "golden", "*.jsonl"))):
        for line in open(path, encoding="utf-8"):
            if not line.strip():
                continue
            case = json.loads(line)
            copies = [s["copy"] for s in case["steps"] if "copy" in s]
            if copies:
                put(out, "dispatch", b"\xff".join(c.encode("utf-8", "surrogatepass") for c in copies))
            for c in copies:
                templates.update(re.findall(r"'([^']*[#$][^']*)'", c.splitlines()[-1] if c else ""))
    for t in sorted(templates):
        put(out, "keyword_template", b"\x05" + t.encode("utf-8", "surrogatepass"))
    arrays = [
        ("oneDim", ["ab", "", "\U0001F600x"], []),
        ("twoDim", [], [["a", "b"], [], ["c"]]),
        ("oneDim", [], []),
        ("twoDim", [], [["\ud800", "x\udc00"]]),
    ]
    for dimension, items, rows in arrays:
        put(out, "stored_form", stored_form(dimension, items, rows))
        units = b"".join(s.encode("utf-16-le", "surrogatepass") + b"\x01\x00" for s in items)
        units += b"".join(b"".join(c.encode("utf-16-le", "surrogatepass") + b"\x03\x00" for c in row) + b"\x02\x00"
                          for row in rows)
        put(out, "stored_form_round_trip", (b"\x00" if dimension == "oneDim" else b"\x01") + units)
    texts = [b"a\r\nb\nc\rd", "é€\U0001F600\n".encode(), b"\xc3\x28\xe2\x82\n\xf0\x9f\x98", b"x\0y\r\r\n"]
    for t in texts:
        put(out, "clipboard_text", b"\x04" + t)
        put(out, "clipboard_text", b"\x01" + t)


if __name__ == "__main__":
    main(sys.argv[1])
