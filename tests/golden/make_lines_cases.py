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


# The host's notice for a result past 90,000,000 characters, and what it adds when the array the
# command saves would pass 360,000,000 characters as well.
TOO_LARGE = "the result is too large(length>90,000,000)to be display, sorry about that."
ARRAY_NOT_SAVED = " the array was not saved: it is too large as well."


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


SIX = [f"this is line{i}" for i in range(1, 7)]


@family("delete")
def delete_cases():
    return [
        case("dl example 1 removes the empty and the blank line",
             run(t("this is test", "", "  ", "this is test"), "vx.dl /\\s*/ -w", out("this is test", "this is test"))),
        case("dl example 2 removes lines 1, 2, 4 and 5",
             run(t(*SIX), "vx.dl 3,1-2 ", out(SIX[2], SIX[5]))),
        case("dl without a filter deletes every line",
             run(t("a", "b"), "vx.dl", "")),
        case("dl !/x/ keeps the lines with x",
             run(t("ax", "b", "xc"), "vx.dl !/x/", out("ax", "xc"))),
        case("dl -i -l :ABC deletes abc in any case",
             run(t("xabcx", "q", "ABC", "aBc"), "vx.dl -i -l :ABC", out("q"))),
        case("dol and del",
             run(t("a", "b", "c"), "vx.dol", out("b")),
             run(t("a", "b", "c"), "vx.del", out("a", "c"))),
        case("del on one line keeps it; dol removes it",
             run("one", "vx.del", out("one")),
             run("one", "vx.dol", "")),
        case("a CR inside a line stays; one CR at the end is dropped",
             run("a\rb\r\r\nc", "vx.del", "a\rb\r\r\n")),
        case("dol ignores positionals and refuses -l",
             run(t("a", "b"), "vx.dol whatever", out("b")),
             fails(t("a"), "vx.dol -l 1", "undefined short option: -l", "dol")),
        case("dl with a bad filter gives its error and the usage",
             fails(t("a"), "vx.dl /abc", "invalid regex:/abc", "dl")),
        case("delete usage texts",
             run("a", "vx.dl -h", usage_of("dl")),
             run("a", "vx.deleteOddLine -h", usage_of("deleteOddLine")),
             run("a", "vx.del -h", usage_of("del"))),
        case("an empty text gives an empty result",
             run("", "vx.dl 1", ""), run("", "vx.del", "")),
    ]


TRIM_SAMPLE = ["  this is line 1  ", "  this is line 2  ", "   this is line 3  ", "  this is line 4 "]


@family("trim")
def trim_cases():
    return [
        case("trim, ltrim and rtrim on two lines",
             run(t("  a  ", " b"), "vx.trim", out("a", "b")),
             run(t("  a  ", " b"), "vx.ltrim", out("a  ", "b")),
             run(t("  a  ", " b"), "vx.rtrim", out("  a", " b"))),
        case("trim 21 trims lines 1 and 3",
             run(t(*TRIM_SAMPLE), " vx.trim 21",
                 out("this is line 1", TRIM_SAMPLE[1], "this is line 3", TRIM_SAMPLE[3]))),
        case("trim -l :x and trim !:x",
             run(t("  x  ", "  y  "), "vx.trim -l :x", out("x", "  y  ")),
             run(t("  x  ", "  y  "), "vx.trim !:x", out("  x  ", "y"))),
        case("a line of white space becomes empty and stays; inner blanks stay",
             run(t("a", " \t ", "b  c"), "vx.trim", out("a", "", "b  c"))),
        case("a line ending in two CRs loses one to the walk and one to trim or rtrim",
             run("a\r\r\nb", "vx.trim", out("a", "b")),
             run("a\r\r\nb", "vx.rtrim", out("a", "b")),
             run("a\r\r\nb", "vx.ltrim", "a\r\r\nb\r\n")),
        case("tabs, vertical tabs and form feeds are white space",
             run("\t\x0b\x0ca\x0c", "vx.trim", out("a"))),
        case("-w and -i without a filter trim every line",
             run(t(" a ", " b "), "vx.trim -w -i", out("a", "b"))),
        case("trim with a bad filter",
             fails(t("a"), "vx.trim @nope", "unknown builtInRegex: nope", "trim")),
        case("trim usage texts",
             run("a", "vx.trim -h", usage_of("trim")),
             run("a", "vx.leftTrim -h", usage_of("leftTrim")),
             run("a", "vx.rtrim -h", usage_of("rtrim"))),
        case("an empty text gives an empty result", run("", "vx.trim", "")),
    ]


@family("breaks")
def break_cases():
    return [
        case("dnl and rnl join every line",
             run(t("a", "b", "c"), "vx.dnl", "abc"),
             run(t("a", "b", "c"), "vx.rnl", "abc")),
        case("rnl , puts the separator after every line, the last too",
             run(t("a", "b", "c"), "vx.rnl ,", "a,b,c,")),
        case("the examples of rnl and dnl",
             run(t("000001", "000002", "000003"), " vx.rnl , ", "000001,000002,000003,"),
             run(t("000001,", "000002,", "000003,"), " vx.dnl ", "000001,000002,000003,")),
        case("rnl $0$0 doubles every line break",
             run(t("a", "b", "c"), "vx.rnl '$0$0'", "a\r\n\r\nb\r\n\r\nc\r\n\r\n")),
        case("rnl #<nl> gives the lines back with CRLF",
             run("a\nb\r\nc", "vx.rnl '#<nl>'", out("a", "b", "c"))),
        case("dnl /,$/ joins the lines that end with a comma",
             run(t("a,", "b", "c,", "d"), "vx.dnl /,$/", "a,b\r\nc,d\r\n")),
        case("rnl 21: the lone 21 is the filter",
             run(t("a", "b", "c", "d"), "vx.rnl 21", "ab\r\ncd\r\n")),
        case("rnl -r 2 puts 2 after every line",
             run(t("a", "b"), "vx.rnl -r 2", "a2b2")),
        case("rnl counts the joined lines from 1",
             run(t("a", "b", "c"), "vx.rnl ' #1 ' -l !22", "a 1 b\r\nc 2 ")),
        case("rnl with a bad filter does not parse its template",
             fails(t("a"), "vx.rnl '#99999999999999999999' /x", "invalid regex:/x", "rnl")),
        case("rnl with a counter beyond 64 bits ends with the conversion error",
             run(t("a"), "vx.rnl '#99999999999999999999'", "error: stoll argument out of range")),
        case("line break usage texts",
             run("a", "vx.rnl -h", usage_of("rnl")),
             run("a", "vx.replaceNewLine -h", usage_of("replaceNewLine")),
             run("a", "vx.deleteNewLine -h", usage_of("deleteNewLine"))),
        case("an empty text gives an empty result",
             run("", "vx.rnl ,", ""), run("", "vx.dnl", "")),
    ]


@family("replace")
def replace_cases():
    typename_arrays = ["apple", "banana", "strawberry"]
    replaced = [TYPE_NAME[0], '\tname = "apple"', TYPE_NAME[2], '\tname = "banana"', TYPE_NAME[4],
                '\tname = "strawberry"', TYPE_NAME[6]]
    return [
        case("rl example: each typeName line gets the next element of yourArrayName",
             run(t(*typename_arrays), "vx.gl yourArrayName", out(*typename_arrays)),
             run(t(*TYPE_NAME), "vx.rl '\tname = \"$<yourArrayName>\"' /typeName/", out(*replaced))),
        case("rl replaces every line with an empty line",
             run(t("a", "b", "c"), "vx.rl", CRLF * 3)),
        case("rl x, rl 21, rl ^-2 and rl -r -2",
             run(t("a", "b", "c"), "vx.rl x", out("x", "x", "x")),
             run(t("a", "b", "c", "d"), "vx.rl 21", out("", "b", "", "d")),
             run(t("a", "b", "c"), "vx.rl ^-2", out("", "", "c")),
             run(t("a", "b", "c"), "vx.rl -r -2", out("-2", "-2", "-2"))),
        case("rl x /a/ and rl -l /a/ x",
             run(t("ab", "c", "a"), "vx.rl x /a/", out("x", "c", "x")),
             run(t("ab", "c", "a"), "vx.rl -l /a/ x", out("x", "c", "x"))),
        case("rl with both options takes no positional",
             run(t("ab", "c"), "vx.rl -l /a/ -r y /c/", out("y", "c"))),
        case("rl -r with a positional filter",
             run(t("ab", "c"), "vx.rl -r y /c/", out("ab", "y"))),
        case("rl $0$0 doubles each line; a CR LF line gives its text without the CR",
             run("ab\r\nc", "vx.rl '$0$0'", out("abab", "cc"))),
        case("the counter starts at the first replaced line",
             run(t("x", "y1", "y2"), "vx.rl 'n#1' /y/", out("x", "n1", "n2"))),
        case("rol and rel",
             run(t("a", "b", "c"), "vx.rol 'odd'", out("odd", "b", "odd")),
             run(t("a", "b", "c"), "vx.rel 'even'", out("a", "even", "c"))),
        case("rol -r, and a second positional ignored",
             run(t("a", "b", "c"), "vx.rol -r -x", out("-x", "b", "-x")),
             run(t("a", "b"), "vx.rel y z", out("a", "y"))),
        case("a template with #<nl> turns a line into several",
             run(t("a", "b"), "vx.rl 'x#<nl>y' 11", out("x", "y", "x", "y"))),
        case("no line selected: the text comes back with CRLF line ends",
             run("a\nb", "vx.rl x /z/", out("a", "b"))),
        case("a third positional is ignored",
             run(t("ab", "c"), "vx.rl x /a/ more", out("x", "c"))),
        case("rl with a bad filter and rol with -l",
             fails(t("a"), "vx.rl x !", "invalid line filter: !", "rl"),
             fails(t("a"), "vx.rol -l 1", "undefined short option: -l", "rol"),
             fails(t("a"), "vx.rl -r", "option needs value: --replacement", "rl")),
        case("a number out of range in the template is the dispatcher's error",
             run(t("a"), "vx.rl '$<x.99999999999>'", "error: stoi argument out of range")),
        case("replace usage texts",
             run("a", "vx.rl -h", usage_of("rl")),
             run("a", "vx.replaceOddLine -h", usage_of("replaceOddLine")),
             run("a", "vx.rel -h", usage_of("rel"))),
        case("an empty text gives an empty result", run("", "vx.rl x", ""), run("", "vx.rol", "")),
    ]


SET_A = ["private int id;", "private string name;", "private string gender;"]
SET_B = ["if(type==0){", '\tname="apple";', "else if(type==1){;", '\tname="banana";', "}"]
SET_C = [f"this is line{i}" for i in range(1, 4)]
SET_D = [line.replace("\t", "    ") for line in SET_B]
SET_E = [f"this is line {i}" for i in range(1, 5)]


@family("append")
def append_cases():
    e = SET_E
    return [
        case("aal example 2: comments after the name lines",
             run(t(*SET_B), " vx.aal  '//this is comment#<1>' :name",
                 out(SET_B[0], SET_B[1] + "//this is comment1", SET_B[2], SET_B[3] + "//this is comment2", SET_B[4]))),
        case("abl example 1 numbers the declarations",
             run(t(*SET_A), " vx.abl 'line#1  '", out(*[f"line{i}  {line}" for i, line in enumerate(SET_A, 1)]))),
        case("abl example 2 comments out the name lines",
             run(t(*SET_B), " vx.abl  //  :name",
                 out(SET_B[0], "//" + SET_B[1], SET_B[2], "//" + SET_B[3], SET_B[4]))),
        case("ial example 1 adds a numbered line after each line",
             run(t(*SET_C), " vx.ial '  //this is content#1'",
                 out(SET_C[0], "  //this is content1", SET_C[1], "  //this is content2", SET_C[2],
                     "  //this is content3"))),
        case("ibl example 2 adds a line before each name line",
             run(t(*SET_D), " vx.ibl  '    //this is content#<1>' :name",
                 out(SET_D[0], "    //this is content1", SET_D[1], SET_D[2], "    //this is content2", SET_D[3],
                     SET_D[4]))),
        case("aaol and aael",
             run(t(*e), " vx.aaol ';//this is content#1'",
                 out(e[0] + ";//this is content1", e[1], e[2] + ";//this is content2", e[3])),
             run(t(*e), " vx.aael ';//this is content#1'",
                 out(e[0], e[1] + ";//this is content1", e[2], e[3] + ";//this is content2"))),
        case("abol and abel",
             run(t(*e), " vx.abol //", out("//" + e[0], e[1], "//" + e[2], e[3])),
             run(t(*e), " vx.abel //", out(e[0], "//" + e[1], e[2], "//" + e[3]))),
        case("ibol and ibel",
             run(t(*e), " vx.ibol '//this is content#1'",
                 out("//this is content1", e[0], e[1], "//this is content2", e[2], e[3])),
             run(t(*e), " vx.ibel '//this is content#1'",
                 out(e[0], "//this is content1", e[1], e[2], "//this is content2", e[3]))),
        case("iaol and iael insert after odd and even lines",
             run(t("a", "b", "c"), "vx.iaol x#1", out("a", "x1", "b", "c", "x2")),
             run(t("a", "b", "c"), "vx.iael x#1", out("a", "b", "x1", "c"))),
        case("iaol inserts a uuid line after line 1",
             {"copy": cmd(t(*e), " vx.iaol '// #<uuid>'"), "expect_prefix": e[0] + CRLF + "// "}),
        case("no content: append gives the text back, insert adds empty lines",
             run("a\nb", "vx.aal", out("a", "b")),
             run(t("a", "b"), "vx.ial", out("a", "", "b", "")),
             run(t("a", "b"), "vx.ibl", out("", "a", "", "b"))),
        case("a lone positional is always the content",
             run(t("a", "b", "c"), "vx.aal 21", out("a21", "b21", "c21")),
             run(t("a", "b", "c"), "vx.aal x 21", out("ax", "b", "cx")),
             run(t("a", "b", "c"), "vx.aal -l 21 x", out("ax", "b", "cx"))),
        case("a content beginning with - needs ^ or -c",
             run(t("a"), "vx.aal ^-x", out("a-x")),
             run(t("a"), "vx.aal -c -x", out("a-x")),
             fails(t("a"), "vx.aal -x", "undefined short option: -x", "aal")),
        case("-c with a positional filter",
             run(t("a", "b"), "vx.aal -c ! 22", out("a", "b!"))),
        case("the item index counts only the selected lines",
             run(t("x", "ya", "z", "yb"), "vx.aal ' #1' :y", out("x", "ya 1", "z", "yb 2"))),
        case("ial $0 copies every line, without its CR",
             run("a\r\nb", "vx.ial $0", out("a", "a", "b", "b"))),
        case("iaol on one line inserts; iael only normalises the line end",
             run("a", "vx.iaol x", out("a", "x")),
             run("a", "vx.iael x", out("a"))),
        case("#<nl> in ial adds several lines; counters step once per selected line",
             run(t("a", "b"), "vx.ial 'x#1#<nl>y#1'", out("a", "x1", "y1", "b", "x2", "y2"))),
        case("-i and -w without a filter select every line",
             run(t("a", "b"), "vx.abl -i -w '> '", out("> a", "> b"))),
        case("odd and even forms have no line filter",
             fails(t("a"), "vx.aaol x -l 1", "undefined short option: -l", "aaol"),
             fails(t("a"), "vx.ibel -w", "undefined short option: -w", "ibel"),
             fails(t("a"), "vx.aal -c", "option needs value: --content", "aal")),
        case("a bad filter in an append command",
             fails(t("a"), "vx.abl x /(/", "Unmatched marking parenthesis ( or \\(.  The error occurred while parsing the regular expression: '(>>>HERE>>>'.", "abl")),
        case("append usage texts",
             run("a", "vx.aal -h", usage_of("aal")),
             run("a", "vx.appendAfterLine -h", usage_of("appendAfterLine")),
             run("a", "vx.abl -h", usage_of("abl")),
             run("a", "vx.ial -h", usage_of("ial")),
             run("a", "vx.ibl -h", usage_of("ibl")),
             run("a", "vx.aaol -h", usage_of("aaol")),
             run("a", "vx.appendBeforeOddLine -h", usage_of("appendBeforeOddLine")),
             run("a", "vx.iael -h", usage_of("iael")),
             run("a", "vx.insertBeforeEvenLine -h", usage_of("insertBeforeEvenLine"))),
        case("an empty text gives an empty result",
             run("", "vx.aal x", ""), run("", "vx.ibol x", "")),
    ]


MODIFY = [f" this is test{i}" for i in range(1, 5)]


@family("modify")
def modify_cases():
    m = MODIFY
    return [
        case("ml upper-cases every line",
             run("ab\ncD", "vx.ml", out("AB", "CD"))),
        case("ml up 21 and ml 21 change the odd lines",
             run(t(*m), " vx.ml up 21", out(m[0].upper(), m[1], m[2].upper(), m[3])),
             run(t(*m), "vx.ml 21", out(m[0].upper(), m[1], m[2].upper(), m[3]))),
        case("ml low and ml -o low -l /x/",
             run(t("AB", "xY"), "vx.ml low", out("ab", "xy")),
             run(t("AxB", "CD"), "vx.ml -o low -l /x/", out("axb", "CD"))),
        case("ml squo escapes quotes and backslashes",
             run(t("it's", "a\\b"), "vx.ml squo", out("'it\\'s'", "'a\\\\b'"))),
        case("mol quo and mel trim",
             run(t(*m), " vx.mol quo", out(f'"{m[0]}"', m[1], f'"{m[2]}"', m[3])),
             run(t(*m), " vx.mel trim", out(m[0], m[1].strip(), m[2], m[3].strip()))),
        case("ml with the other operations",
             run(t(" a ", " b "), "vx.ml ltrim", out("a ", "b ")),
             run(t(" a ", " b "), "vx.ml rtrim 11", out(" a", " b"))),
        case("an unknown operation word",
             fails(t("a"), "vx.ml Up", "unknown operation: Up", "ml"),
             fails(t("a"), "vx.ml abc", "unknown operation: abc", "ml"),
             fails(t("a"), "vx.mol Up", "unknown operation: Up", "mol")),
        case("the operation is checked before the filter",
             fails(t("a"), "vx.ml abc !", "unknown operation: abc", "ml"),
             fails(t("a"), "vx.ml up !", "invalid line filter: !", "ml")),
        case("mol quo extra: the second positional is ignored",
             run(t("a", "b"), "vx.mol quo extra", out('"a"', "b"))),
        case("mel -o and a lone ^-5 filter for ml",
             run(t("a", "b"), "vx.mel -o quo", out("a", '"b"')),
             run(t("a", "b", "c"), "vx.ml ^-2", out("A", "B", "c"))),
        case("odd and even forms have no line filter",
             fails(t("a"), "vx.mol -l 1", "undefined short option: -l", "mol"),
             fails(t("a"), "vx.mel -i", "undefined short option: -i", "mel")),
        case("modify usage texts",
             run("a", "vx.ml -h", usage_of("ml")),
             run("a", "vx.modifyOddLine -h", usage_of("modifyOddLine")),
             run("a", "vx.mel -h", usage_of("mel"))),
        case("an empty text gives an empty result",
             run("", "vx.ml", ""), run("", "vx.mol", ""), run("", "vx.mel", "")),
    ]


def main():
    folder = os.path.dirname(os.path.abspath(__file__))
    for name, builder in FAMILIES.items():
        with open(os.path.join(folder, f"lines_{name}.jsonl"), "w", encoding="utf-8") as f:
            for c in builder():
                f.write(json.dumps(c, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
