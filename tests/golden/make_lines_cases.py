#!/usr/bin/env python3
"""Writes the golden cases of the line commands (tests/golden/lines_*.jsonl).

Each case is copied text in, clipboard text out. Expected results are written out by hand from
the commands' documented behaviour; usage texts come from lines_usage.py. Run it again after
changing a case: python3 tests/golden/make_lines_cases.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lines_usage import CRLF, usage_of  # noqa: E402


def t(*lines):
    """Lines joined by CR LF, without a final line end."""
    return CRLF.join(lines)


def out(*lines):
    """Lines each followed by CR LF, as the output rule writes them."""
    return "".join(line + CRLF for line in lines)


def cmd(body, command):
    """A copy: the body, a line break and the command line (the body may be empty)."""
    return (body + CRLF if body else "") + command


def run(body, command, expect):
    return {"copy": cmd(body, command), "expect": expect}


def fails(body, command, message, name):
    """A failed check or parse error: the message, a line end and the usage of the name as typed."""
    return run(body, command, message + CRLF + usage_of(name))


def case(name, *steps):
    return {"name": name, "steps": list(steps)}


def read_back(array, count, column="1"):
    """A later step that renders array elements by replacing `count` placeholder lines."""
    return cmd(t(*["x"] * count), f"vx.rl '$<{array}.{column}>'")


FAMILIES = {}


def family(name):
    def register(builder):
        FAMILIES[name] = builder
        return builder
    return register


TYPE_NAME = ['if ("01".equals(type)) {', '\ttypeName = "apple";', '} else if ("02".equals(type)) {',
             '\ttypeName = "banana";', '} else if ("03".equals(type)) {', '\ttypeName = "strawberry";', '}']
FOUR = [f"this is line{i};" for i in range(1, 5)]


@family("get")
def get_cases():
    typename_lines = [TYPE_NAME[1], TYPE_NAME[3], TYPE_NAME[5]]
    return [
        case("gl example 1 selects the typeName lines and saves them as a",
             run(t(*TYPE_NAME), "vx.gl a /typeName/", out(*typename_lines)),
             {"copy": read_back("a", 3), "expect": out(*typename_lines)}),
        case("gl 21 is a filter: odd lines, saved under a",
             run(t(*FOUR), "vx.gl 21", out(FOUR[0], FOUR[2])),
             {"copy": read_back("a", 3), "expect": out(FOUR[0], FOUR[2], "$<a.1>")}),
        case("gl without parameters outputs every line with CRLF and saves them",
             run(t("x", "y"), "vx.gl", out("x", "y")),
             {"copy": read_back("a", 2), "expect": out("x", "y")}),
        case("gel on one line gives nothing and saves an empty array",
             run(t("p", "q"), "vx.gl", out("p", "q")),
             run("only", "vx.gel", ""),
             {"copy": read_back("a", 1), "expect": out("$<a.1>")}),
        case("gl on an empty text saves an empty array",
             run(t("p"), "vx.gl", out("p")),
             run("", "vx.gl", ""),
             {"copy": read_back("a", 1), "expect": out("$<a.1>")}),
        case("gl -l 21 /x/: the first positional is the array name",
             fails(t("a", "b"), "vx.gl -l 21 /x/", "invalid arrayName: /x/", "gl")),
        case("gl a-b is an invalid array name",
             fails(t("a", "b"), "vx.gl a-b", "invalid arrayName: a-b", "gl")),
        case("gl pw names the array; gl @pw is a filter",
             run(t("a b", "c"), "vx.gl pw", out("a b", "c")),
             {"copy": read_back("pw", 2), "expect": out("a b", "c")},
             run(t("a b", "", "c"), "vx.gl @pw", out("a b", "c"))),
        case("gl b /x/ and gl -l /x/ b filter by /x/ and save under b",
             run(t("ax", "b", "xc"), "vx.gl b /x/", out("ax", "xc")),
             {"copy": read_back("b", 2), "expect": out("ax", "xc")},
             run(t("1x", "2", "3x"), "vx.gl -l /x/ b", out("1x", "3x")),
             {"copy": read_back("b", 2), "expect": out("1x", "3x")}),
        case("gl ^b saves under b",
             run(t("k"), "vx.gl ^b", out("k")),
             {"copy": read_back("b", 1), "expect": out("k")}),
        case("gol and gel on three lines",
             run(t("1", "2", "3"), "vx.gol", out("1", "3")),
             run(t("1", "2", "3"), "vx.gel", out("2")),
             {"copy": read_back("a", 1), "expect": out("2")}),
        case("gol and gel take the array name as their positional, further ones ignored",
             run(t("1", "2", "3"), "vx.gol odd extra", out("1", "3")),
             {"copy": read_back("odd", 2), "expect": out("1", "3")},
             fails(t("1"), "vx.gel 9z", "invalid arrayName: 9z", "gel")),
        case("a selected empty line is an empty line and an empty element",
             run(t("a", "", "b"), "vx.gl c", out("a", "", "b")),
             {"copy": read_back("c", 3), "expect": out("a", "", "b")}),
        case("a third positional of gl is ignored",
             run(t("ax", "b"), "vx.gl n /x/ more", out("ax"))),
        case("gol -l is an undefined option",
             fails(t("a"), "vx.gol -l 1", "undefined short option: -l", "gol")),
        case("gl -h gives the usage alone, also with an undefined option",
             run(t("a"), "vx.gl -h", usage_of("gl")),
             run(t("a"), "vx.gl -z -h", usage_of("gl"))),
        case("gl -z gives the error and the usage",
             fails(t("a"), "vx.gl -z", "undefined short option: -z", "gl")),
        case("usage typed by the long name shows that name",
             run(t("a"), "vx.getLine -h", usage_of("getLine")),
             run(t("a"), "vx.getOddLine -h", usage_of("getOddLine")),
             run(t("a"), "vx.gel -h", usage_of("gel"))),
        case("a bad filter gives its error and the usage; nothing is saved",
             run(t("k"), "vx.gl", out("k")),
             fails(t("a"), "vx.gl ! ", "invalid line filter: !", "gl"),
             {"copy": read_back("a", 1), "expect": out("k")}),
        case("-i and -w without a filter select every line",
             run(t("a", "B"), "vx.gl -i -w", out("a", "B"))),
    ]


@family("walk")
def walk_cases():
    return [
        case("lines split at LF; an empty middle line is numbered",
             run("a\n\nb", "vx.gl", out("a", "", "b")),
             run("a\n\nb", "vx.gol", out("a", "b")),
             run("a\n\nb", "vx.gl 3,2", out(""))),
        case("only one CR before the LF is dropped",
             run("x\r\r\ny", "vx.gl", "x\r\r\ny\r\n")),
        case("a CR inside a line stays",
             run("a\rb\r\nc", "vx.gl", "a\rb\r\nc\r\n")),
        case("a text of one empty line gives one empty line",
             {"copy": "\r\n\r\nvx.gl", "expect": CRLF}),
        case("a text ending in LF has no empty line after it",
             {"copy": "a\n\nvx.gl", "expect": out("a", "")},
             {"copy": "a\nvx.gl", "expect": out("a")}),
    ]


def main():
    folder = os.path.dirname(os.path.abspath(__file__))
    for name, builder in FAMILIES.items():
        with open(os.path.join(folder, f"lines_{name}.jsonl"), "w", encoding="utf-8") as f:
            for c in builder():
                f.write(json.dumps(c, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
