#!/usr/bin/env python3
"""Writes tests/golden/review_columns.jsonl: an independent check of the column commands (get,
replace, delete, modify, append beside, table split), covering parameter roles, counting from the
end, include, ignore case, lone carriage returns and characters above U+FFFF, with the usage text
written out from its documented layout (not taken from columns_usage.py).

Run: python3 tests/golden/make_review_columns.py
"""
import json
import os

CRLF = "\r\n"
SITE = "https://vastrode.example"


def divider(title):
    return "-" * 15 + title + "-" * (72 - len(title))


def lines(*rows):
    """Output lines, each ended by CR LF."""
    return "".join(row + CRLF for row in rows)


def copy(text_lines, command):
    return "".join(line + CRLF for line in text_lines) + command


def show(name):
    """A plain copy and a print of every element of a one-dimensional array, one per line."""
    return {"copy": "x" + CRLF + "x" + CRLF + "x" + CRLF + "vx.rl '$<" + name + ".1>'"}


def usage_gwc_long(prog):
    options = [
        ("f", "from", "[<nth>][<columnType>], especially when the <nth> is negative (string [=1@pw])"),
        ("t", "to", "[<mth>][<columnType>], especially when the <mth> is negative (string [=-1@pw])"),
        ("i", "ignoreCase", "ignore case (for the <columnType>)"),
        ("w", "wholeWord", "whole word (when the <columnType> is :<literalString>) "),
        ("d", "include", "include the nth and the mth column"),
        ("l", "lineFilter",
         "line filter: @<builtInRegex>, /<regex>/[<mode>], :<literalString>, <grouping> (string [=])"),
        ("I", "ignoreCaseL", "ignore case (for the <lineFilter>)"),
        ("W", "wholeLine", "match the whole line (for the <lineFilter>)"),
        ("h", "help", "print this message"),
    ]
    width = max(len(name) for _, name, _ in options) + 4
    text = "usage: " + prog + " [<nth>][<columnType>] [<mth>][<columnType>] [<arrayName>] [-options] ... " + CRLF
    text += "options:" + CRLF
    for letter, name, description in options:
        text += "  -" + letter + ", --" + name.ljust(width) + description + CRLF
    session = ["$('#sessionModal [name=\"session-id\"]').text(sessionId);",
               "$('#sessionModal [name=\"session-name\"]').text(sessionName);",
               "$('#sessionModal [name=\"session-type\"]').val(sessionType);"]
    body = [
        "get between the nth and the mth column of <columnType>.",
        "by default(from = 1@pw, to = -1@pw), it will get the string between the first and the last column of "
        "Program Word, and store them in an array named a.",
        "<columnType>:  @<builtInRegex>, /<regex>/[<mode>], :<literalString>.",
        "--Example1--:",
    ] + session + ["vx.gwc  2:(  ^-1:)  a"]
    text += divider("description") + CRLF + CRLF.join(body) + CRLF + divider(SITE) + CRLF
    return text


CASES = [
    ("gac and gbc on a literal, with -d and counting from the end", [
        {"copy": copy(["a=b=c"], "vx.gac 1:= t1"), "expect": lines("b=c")},
        show("t1"),
        {"copy": copy(["a=b=c"], "vx.gac 1:= -d"), "expect": lines("=b=c")},
        {"copy": copy(["a=b=c"], "vx.gac ^-1:="), "expect": lines("c")},
        {"copy": copy(["a=b=c"], "vx.gbc 1:="), "expect": lines("a")},
        {"copy": copy(["a=b=c"], "vx.gbc 1:= -d"), "expect": lines("a=")},
        {"copy": copy(["a=b=c"], "vx.gbc ^-1:="), "expect": lines("a=b")},
        {"copy": copy(["a=b=c", "abc"], "vx.gbc 1:= t2"), "expect": lines("a", "")},
        {"copy": "x" + CRLF + "x" + CRLF + "vx.rl '[$<t2.1>]'", "expect": lines("[a]", "[]")},
    ]),
    ("help wins over a parse error; the long name has its own program name", [
        {"copy": copy(["a b"], "vx.getBetweenColumn -q -h"), "expect": usage_gwc_long("vx.getBetweenColumn")},
    ]),
    ("gwc with -f: a lone value that is no column specification is the array name", [
        {"copy": copy(["a, b, c"], "vx.gwc -f 1:, zz"), "expect": lines(" b, ")},
        show("zz"),
    ]),
    ("gwc with -t: two values are from and the array name", [
        {"copy": copy(["a, b, c"], "vx.gwc -t -1:, 1@pw t3"), "expect": lines(", b")},
        show("t3"),
    ]),
    ("spc with -s takes its one positional as the array name", [
        {"copy": copy(["a;b"], "vx.spc -s :; t4"), "expect": lines("a  b")},
        {"copy": "x" + CRLF + "vx.rl '$<t4.2>'", "expect": lines("b")},
    ]),
    ("spc a /regex/ separator with the i mode", [
        {"copy": copy(["aXbxc"], "vx.spc /x/i"), "expect": lines("a  b  c")},
    ]),
    ("rc counts literal hits from the end; too far back leaves the line", [
        {"copy": copy(["a,b,c"], "vx.rc ^-1:, X"), "expect": lines("a,bXc")},
        {"copy": copy(["a,b,c"], "vx.rc X -c -2:,"), "expect": lines("aXb,c")},
        {"copy": copy(["a,b,c"], "vx.rc -c -3:, X"), "expect": lines("a,b,c")},
    ]),
    ("rwc with -r: a lone value is the from column", [
        {"copy": copy(["a, b, c"], "vx.rwc -r Y 2@pw"), "expect": lines("a, bYc")},
    ]),
    ("mwc with -o: a lone value is the from column without a test", [
        {"copy": copy(["a b c"], "vx.mwc -o up b"), "expect": lines("a B c")},
    ]),
    ("dwc a lone value is the from column", [
        {"copy": copy(["a, b, c"], "vx.dwc 2@pw"), "expect": lines("a, bc")},
    ]),
    ("dc deletes the group of every match", [
        {"copy": copy(["abab", "xy"], "vx.dc 0/a(b)/ -g 1"), "expect": lines("aa", "xy")},
    ]),
    ("mc line filter with ignore case and whole line", [
        {"copy": copy(["abc", "ABC", "abcd"], "vx.mc 0ch up -l :abc -I -W"), "expect": lines("ABC", "ABC", "abcd")},
    ]),
    ("aac ignore case renders $0 in the line's own letters", [
        {"copy": copy(["xAb"], "vx.aac 1:ab [$0] -i"), "expect": lines("xAb[Ab]")},
        {"copy": copy(["xAb"], "vx.abc 1:ab [$0] -i"), "expect": lines("x[Ab]Ab")},
    ]),
    ("a lone carriage return stays inside the line and its cells", [
        {"copy": copy(["a\tb\rc"], "vx.gx"), "expect": lines("a  b\rc")},
        {"copy": copy(["a,b\rc"], "vx.rc ^-1:, ;"), "expect": lines("a;b\rc")},
    ]),
    ("a character above U+FFFF is one character of a column", [
        {"copy": copy(["\U0001D49Cb"], "vx.gc 0ch"), "expect": lines("\U0001D49C  b")},
        {"copy": copy(["\U0001D49Cb"], "vx.gbc 1:b"), "expect": lines("\U0001D49C")},
        {"copy": copy(["x\U0001D49Cab ab"], "vx.rc 0:ab X -w"), "expect": lines("x\U0001D49Cab X")},
    ]),
    ("an empty text gives an empty result and an empty array", [
        {"copy": "vx.gc t5", "expect": ""},
        {"copy": "x" + CRLF + "vx.rl '[$<t5.1>]'", "expect": lines("[$<t5.1>]")},
        {"copy": "vx.rc", "expect": ""},
    ]),
    ("a text of one empty line gives one empty line", [
        {"copy": CRLF + CRLF + "vx.gc", "expect": CRLF},
        {"copy": CRLF + CRLF + "vx.csv", "expect": CRLF},
    ]),
]


def main():
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "review_columns.jsonl")
    with open(path, "w", encoding="utf-8") as out:
        for name, steps in CASES:
            out.write(json.dumps({"name": name, "steps": steps}, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
