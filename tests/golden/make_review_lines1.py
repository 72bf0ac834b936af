#!/usr/bin/env python3
"""Writes tests/golden/review_lines1.jsonl: an independent check of the line commands get, delete,
trim, line breaks, replace, append/insert and modify, with usage texts written out from their
documented layout (not taken from lines_usage.py, so that the two can catch each other's slips).

Run: python3 tests/golden/make_review_lines1.py
"""
import json
import os

CRLF = "\r\n"
SITE = "https://vastrode.example"


def divider(title):
    return "-" * 15 + title + "-" * (72 - len(title))


def flag(letter, name, text):
    return (letter, name, text)


def valued(letter, name, text, default=""):
    return (letter, name, text + " (string [=" + default + "])")


LINE_FILTER = valued("l", "lineFilter", "line filter: @<builtInRegex>, /<regex>/[<mode>], :<literalString>, <grouping>")
IGNORE_CASE = flag("i", "ignoreCase", "match ignore case, this is a supplemental option for the -l option")
WHOLE_LINE = flag("w", "wholeLine", "match whole line, this is a supplemental option for the -l option")
HELP = flag("h", "help", "print this message")
SELECTION = [LINE_FILTER, IGNORE_CASE, WHOLE_LINE, HELP]


def usage(typed, positionals, options, description, sentences, examples):
    text = "usage: vx." + typed + " " + "".join(p + " " for p in positionals) + "[-options] ... " + CRLF
    text += "options:" + CRLF
    width = max(len(o[1]) for o in options)
    for letter, name, desc in options:
        text += "  -" + letter + ", " + "--" + name + " " * (width + 4 - len(name)) + desc + CRLF
    pieces = [description] + sentences
    for n, (lines, command_line) in enumerate(examples, 1):
        pieces += ["--Example%d--:" % n] + lines + [command_line]
    text += divider("description") + CRLF + CRLF.join(pieces) + CRLF + divider(SITE) + CRLF
    return text


def numbered(stem, count, suffix=""):
    return [stem + str(i) + suffix for i in range(1, count + 1)]


TYPE_NAME = ['if ("01".equals(type)) {', '\ttypeName = "apple";', '} else if ("02".equals(type)) {',
             '\ttypeName = "banana";', '} else if ("03".equals(type)) {', '\ttypeName = "strawberry";', '}']
LONE = "when there is only one param, it will be explained as %s or %s based on condition."

# Each command: long name, short name, positionals, options, description, sentences, examples.
COMMANDS = []


def command(long, short, positionals, options, description, sentences, examples):
    COMMANDS.append((long, short, positionals, options, description, sentences, examples))


# get
command("getLine", "gl", ["[<arrayName>]", "[<lineFilter>]"], SELECTION, "get lines",
        ["by default, it will get all lines and store them in an array named a.", LONE % ("<arrayName>", "<lineFilter>")],
        [(TYPE_NAME, "vx.gl a /typeName/"), (numbered("this is line", 4, ";"), "vx.gl 21")])
for long, short, which in (("getOddLine", "gol", "odd"), ("getEvenLine", "gel", "even")):
    command(long, short, ["[<arrayName>]"], [HELP], "get %s lines" % which,
            ["by default, it will get all %s lines and store them in an array named a." % which],
            [(numbered("this is line", 4, ";"), "vx.%s a" % short)])

# delete
command("deleteLine", "dl", ["[<lineFilter>]"], SELECTION, "delete lines", ["by default, it will delete all lines."],
        [(["this is test", "", "  ", "this is test"], "vx.dl /\\s*/ -w"), (numbered("this is line", 6), "vx.dl 3,1-2 ")])
command("deleteOddLine", "dol", [], [HELP], "delete odd lines", [], [(numbered("this is line", 4), "vx.dol")])
command("deleteEvenLine", "del", [], [HELP], "delete even lines", [], [(numbered("this is line", 4), "vx.del ")])

# trim
TRIM_SAMPLE = ["  this is line 1  ", "  this is line 2  ", "   this is line 3  ", "  this is line 4 "]
command("trim", "trim", ["[<lineFilter>]"], SELECTION, "trim lines", [], [(TRIM_SAMPLE, " vx.trim 21")])
command("leftTrim", "ltrim", ["[<lineFilter>]"], SELECTION, "left-trim lines", [], [(TRIM_SAMPLE, " vx.ltrim ")])
command("rightTrim", "rtrim", ["[<lineFilter>]"], SELECTION, "right-trim lines", [],
        [(["  this is line 1  ", "  this is line 2  ", "   this is line 3     ", "  this is line 4  "], " vx.rtrim ")])

# line breaks
command("replaceNewLine", "rnl", ["[<replacement>]", "[<lineFilter>]"], [valued("r", "replacement", "replacement")] + SELECTION,
        "replace new line", [LONE % ("<lineFilter>", "<replacement>")], [(["000001", "000002", "000003"], " vx.rnl , ")])
command("deleteNewLine", "dnl", ["[<lineFilter>]"], SELECTION, "delete new line", [],
        [(["000001,", "000002,", "000003,"], " vx.dnl ")])

# replace
REPLACEMENT = valued("r", "replacement", "replacement, especially when the <replacement> begins with '-' character")
command("replaceLine", "rl", ["[<replacement>]", "[<lineFilter>]"], [REPLACEMENT] + SELECTION, "replace lines",
        ["by default, it will replace each lines with an empty string.", LONE % ("<lineFilter>", "<replacement>")],
        [(TYPE_NAME, "vx.rl '\tname = \"$<yourArrayName>\"' /typeName/")])
for long, short, which in (("replaceOddLine", "rol", "odd"), ("replaceEvenLine", "rel", "even")):
    command(long, short, ["[<replacement>]"], [REPLACEMENT, HELP], "replace %s lines" % which,
            ["by default, it will replace each %s lines with an empty string." % which],
            [(numbered("this is line", 4), "vx.%s 'this is %s line'" % (short, which))])

# append and insert
CONTENT = valued("c", "content", "content, especially when the <content> begins with '-' character")
SET_A = ["private int id;", "private string name;", "private string gender;"]
SET_B = ["if(type==0){", '\tname="apple";', "else if(type==1){;", '\tname="banana";', "}"]
SET_C = ["this is line1", "this is line2", "this is line3"]
SET_D = [line.replace("\t", "    ") for line in SET_B]
SET_E = ["this is line 1", "this is line 2", "this is line 3", "this is line 4"]
ALL_LINES = {
    ("appendAfterLine", "aal", "append after lines"): [(SET_A, " vx.aal '//this is $<yourArrayName>'"),
                                                       (SET_B, " vx.aal  '//this is comment#<1>' :name")],
    ("appendBeforeLine", "abl", "append before lines"): [(SET_A, " vx.abl 'line#1  '"), (SET_B, " vx.abl  //  :name")],
    ("insertAfterLine", "ial", "insert after lines"): [(SET_C, " vx.ial '  //this is content#1'"),
                                                       (SET_D, " vx.ial  '    //this is content#<1>' :name")],
    ("insertBeforeLine", "ibl", "insert before lines"): [(SET_C, " vx.ibl '  //this is content#1'"),
                                                         (SET_D, " vx.ibl  '    //this is content#<1>' :name")],
}
for (long, short, description), examples in ALL_LINES.items():
    command(long, short, ["[<content>]", "[<lineFilter>]"], [CONTENT] + SELECTION, description, [], examples)
ODD_EVEN = [
    ("appendAfterOddLine", "aaol", "append after odd lines", " vx.aaol ';//this is content#1'"),
    ("appendAfterEvenLine", "aael", "append after even lines", " vx.aael ';//this is content#1'"),
    ("appendBeforeOddLine", "abol", "append before odd lines", " vx.abol //"),
    ("appendBeforeEvenLine", "abel", "append before even lines", " vx.abel //"),
    ("insertAfterOddLine", "iaol", "insert after odd lines", " vx.iaol '// #<uuid>'"),
    ("insertAfterEvenLine", "iael", "insert after even lines", " vx.iael '// #<uuid>'"),
    ("insertBeforeOddLine", "ibol", "insert before odd lines", " vx.ibol '//this is content#1'"),
    ("insertBeforeEvenLine", "ibel", "insert before even lines", " vx.ibel '//this is content#1'"),
]
for long, short, description, command_line in ODD_EVEN:
    command(long, short, ["[<content>]"], [CONTENT, HELP], description, [], [(SET_E, command_line)])

# modify
OPERATION = valued("o", "operation", "operation: up, low, trim, ltrim, rtrim, quo, squo", "up")
MODIFY_SAMPLE = [" this is test1", " this is test2", " this is test3", " this is test4"]
command("modifyLine", "ml", ["<operation>", "[<lineFilter>]"], [OPERATION] + SELECTION, "modify lines",
        ["by default(<operation> = up), it will upperCase all lines.", LONE % ("<lineFilter>", "<operation>")],
        [(MODIFY_SAMPLE, " vx.ml up 21"), (MODIFY_SAMPLE, " vx.ml squo")])
command("modifyOddLine", "mol", ["<operation>"], [OPERATION, HELP], "modify odd lines",
        ["by default(<operation> = up), it will upperCase all odd lines."], [(MODIFY_SAMPLE, " vx.mol quo")])
command("modifyEvenLine", "mel", ["<operation>"], [OPERATION, HELP], "modify even lines", [],
        [(MODIFY_SAMPLE, " vx.mel trim")])

USAGE = {}
for long, short, positionals, options, description, sentences, examples in COMMANDS:
    for typed in (long, short):
        USAGE[typed] = usage(typed, positionals, options, description, sentences, examples)


def t(*lines):
    return CRLF.join(lines)


def out(*lines):
    return "".join(line + CRLF for line in lines)


def step(body, command_line, expect):
    return {"copy": (body + CRLF if body else "") + command_line, "expect": expect}


def fails(body, command_line, message):
    typed = command_line.split()[0][3:]
    return step(body, command_line, message + CRLF + USAGE[typed])


CASES = []


def case(name, *steps):
    CASES.append({"name": name, "steps": list(steps)})


# Usage texts of every command, under both names, through -h.
for long, short, *_ in COMMANDS:
    names = (long,) if long == short else (long, short)
    case("usage of " + long, *[step("x", "vx." + typed + " -h", USAGE[typed]) for typed in names])


# The frame's walk and output rule.
case("walk: CR LF, lone LF, empty middle line, final piece",
     step("a\r\nb", "vx.gl", out("a", "b")),
     step("a\n\nb", "vx.gol", out("a", "b")),
     step("a\n\nb", "vx.gel", out("")),
     step("x\r\r\n", "vx.gl", out("x\r")),
     step("a\rb\r\nc", "vx.dol", out("c")))
case("walk: only one trailing CR is dropped; trim takes the other",
     step("x\r\r\n", "vx.trim", out("x")),
     step("x\r\r\n", "vx.rtrim", out("x")),
     step("x\r\r\n", "vx.ltrim", out("x\r")))
case("an empty text gives an empty result for every command",
     *[step("", "vx." + c, "") for c in ("gl", "gol", "gel", "dl", "dol", "del", "trim", "ltrim", "rtrim", "rnl", "dnl",
                                         "rl", "rol", "rel", "ml", "mol", "mel", "aal", "aaol", "aael", "abl", "abol",
                                         "abel", "ial", "iaol", "iael", "ibl", "ibol", "ibel")])

# Outcome rule.
case("-h with an undefined option gives the usage alone; the option alone gives its error",
     step("a", "vx.rl -h -z", USAGE["rl"]),
     fails("a", "vx.rl -z", "undefined short option: -z"),
     fails("a", "vx.replaceLine --nope", "undefined option: --nope"),
     fails("a", "vx.mol -l x", "undefined short option: -l"),
     fails("a", "vx.aal -c", "option needs value: --content"),
     fails("a", "vx.dl -l", "option needs value: --lineFilter"))

# get
case("get: array names and filters by the lone-parameter rule; arrays saved",
     step(t("x", "y"), "vx.gl", out("x", "y")),
     step(t("p", "q"), "vx.rl '$<a.1>'", out("x", "y")),
     step(t("l1", "l2", "l3", "l4"), "vx.gl b 21", out("l1", "l3")),
     step(t("p", "q"), "vx.rl '$<b.1>'", out("l1", "l3")),
     step(t("u", "v"), "vx.gl _u1", out("u", "v")),
     step(t("p", "q"), "vx.rl '$<_u1.1>'", out("u", "v")),
     step(t("xa", "b", "xc"), "vx.gl -l /x/ c2", out("xa", "xc")),
     step(t("p", "q"), "vx.rl '$<c2.1>'", out("xa", "xc")),
     step(t("a", "b"), "vx.gl ^d", out("a", "b")),
     step("p", "vx.rl '$<d.1>'", out("a")))
case("get: the array name is checked before the filter",
     fails("a", "vx.gl a-b", "invalid arrayName: a-b"),
     fails("a", "vx.gl -l 21 /x/", "invalid arrayName: /x/"),
     fails("a", "vx.gl 1a! !", "invalid arrayName: 1a!"),
     fails("a", "vx.gl ab !", "invalid line filter: !"),
     fails("a", "vx.gl a.b !", "invalid arrayName: a.b"),
     fails("a", "vx.gol 9x", "invalid arrayName: 9x"),
     fails("a", "vx.gl '' /x/", "invalid arrayName: "))
case("get: a failed run saves nothing; an empty selection saves an empty array",
     step(t("k", "m"), "vx.gl e", out("k", "m")),
     fails("k", "vx.gl e /(/", "Unmatched marking parenthesis ( or \\(.  The error occurred while parsing the regular expression: '(>>>HERE>>>'."),
     step(t("p", "q"), "vx.rl '$<e.1>'", out("k", "m")),
     step("only", "vx.gel e", ""),
     step("p", "vx.rl '$<e.1>'", out("$<e.1>")))
case("gol and gel count over every line; further positionals ignored",
     step(t("1", "2", "3"), "vx.gol", out("1", "3")),
     step(t("1", "2", "3"), "vx.gel f g h", out("2")),
     step("p", "vx.rl '$<f.1>'", out("2")))

# delete
case("delete: filter, negation, case, odd and even",
     step(t("this is test", "", "  ", "this is test"), "vx.dl /\\s*/ -w", out("this is test", "this is test")),
     step(t(*numbered("this is line", 6)), "vx.dl 3,1-2 ", out("this is line3", "this is line6")),
     step(t("ax", "b", "xc"), "vx.dl !/x/", out("ax", "xc")),
     step(t("abc", "x", "xABcx"), "vx.dl -i -l :ABC", out("x")),
     step(t("a", "b", "c"), "vx.dl -i -w", ""),
     step(t("a", "b", "c"), "vx.dol x", out("b")),
     step(t("a", "b", "c"), "vx.del", out("a", "c")),
     step("a", "vx.del", out("a")),
     step("a", "vx.dol", ""))

# trim
case("trim: both ends, left, right; filters see the untrimmed line",
     step(t("  a  ", " b"), "vx.trim", out("a", "b")),
     step(t("  a  ", " b"), "vx.ltrim", out("a  ", "b")),
     step(t("  a  ", " b"), "vx.rtrim", out("  a", " b")),
     step(t(*TRIM_SAMPLE), "vx.trim 21", out("this is line 1", "  this is line 2  ", "this is line 3", "  this is line 4 ")),
     step(t(" x ", " y "), "vx.trim -l :x", out("x", " y ")),
     step(t(" x ", " y "), "vx.trim !:x", out(" x ", "y")),
     step(t("   ", "a  b", "\t\v\fz\f\v\t"), "vx.trim", out("", "a  b", "z")),
     step(t(" a ", " b "), "vx.rtrim -l '/^ a $/' -w", out(" a", " b ")))

# line breaks
case("line breaks: join, separators, templates, lone filter",
     step(t("a", "b", "c"), "vx.dnl", "abc"),
     step(t("a", "b", "c"), "vx.rnl", "abc"),
     step(t("a", "b", "c"), "vx.rnl ,", "a,b,c,"),
     step(t("a", "b", "c"), "vx.rnl '$0$0'", "a\r\n\r\nb\r\n\r\nc\r\n\r\n"),
     step(t("a", "b", "c"), "vx.rnl '#<nl>'", out("a", "b", "c")),
     step(t("a,", "b", "c,", "d"), "vx.dnl /,$/", out("a,b", "c,d")),
     step(t("a", "b", "c", "d"), "vx.rnl 21", out("ab", "cd")),
     step(t("a", "b", "c"), "vx.rnl -r 2", "a2b2c2"),
     step(t("a", "b", "c"), "vx.rnl ' #1;'", "a 1;b 2;c 3;"),
     step(t("a", "b", "c"), "vx.rnl x 2,2", out("a") + "bx" + out("c")),
     step(t("000001", "000002", "000003"), "vx.rnl , ", "000001,000002,000003,"),
     step(t("000001,", "000002,", "000003,"), "vx.dnl ", "000001,000002,000003,"))
case("rnl with a bad filter reports the filter, not the template",
     fails("a", "vx.rnl '#99999999999999999999999' !", "invalid line filter: !"),
     step("a", "vx.rnl '#99999999999999999999999'", "error: stoll argument out of range"))

# replace
case("replace: defaults, lone parameter, options, counters",
     step(t("a", "b", "c"), "vx.rl", out("", "", "")),
     step(t("a", "b", "c"), "vx.rl x", out("x", "x", "x")),
     step(t("a", "b", "c"), "vx.rl 21", out("", "b", "")),
     step(t("a", "b", "c"), "vx.rl ^-2", out("", "", "c")),
     step(t("a", "b", "c"), "vx.rl -r -2", out("-2", "-2", "-2")),
     step(t("a", "xa", "b"), "vx.rl x /a/", out("x", "x", "b")),
     step(t("a", "xa", "b"), "vx.rl -l /a/ x", out("x", "x", "b")),
     step(t("a", "b"), "vx.rl '$0$0'", out("aa", "bb")),
     step(t("a", "b", "c", "d"), "vx.rl 'n#1' 2,2", out("a", "n1", "c", "n2")),
     step(t("a", "b", "c"), "vx.rol odd", out("odd", "b", "odd")),
     step(t("a", "b", "c"), "vx.rel even", out("a", "even", "c")),
     step(t("a", "b", "c"), "vx.rel -r '#<nl>#1' x", out("a", "", "1", "c")),
     step(t("a", "b"), "vx.rl x :z", out("a", "b")),
     step(t("a", "b"), "vx.rl x 21 extra", out("x", "b")))
case("replace example fills the typeName lines from an array",
     step(t("apple", "banana", "strawberry"), "vx.gl yourArrayName", out("apple", "banana", "strawberry")),
     step(t(*TYPE_NAME), "vx.rl '\tname = \"$<yourArrayName>\"' /typeName/",
          out('if ("01".equals(type)) {', '\tname = "apple"', '} else if ("02".equals(type)) {', '\tname = "banana"',
              '} else if ("03".equals(type)) {', '\tname = "strawberry"', '}')))

# append and insert
case("append and insert: the usage examples on their sample lines",
     step(t(*SET_B), "vx.aal  '//this is comment#<1>' :name",
          out(SET_B[0], SET_B[1] + "//this is comment1", SET_B[2], SET_B[3] + "//this is comment2", SET_B[4])),
     step(t(*SET_A), "vx.abl 'line#1  '",
          out("line1  private int id;", "line2  private string name;", "line3  private string gender;")),
     step(t(*SET_B), "vx.abl  //  :name", out(SET_B[0], "//" + SET_B[1], SET_B[2], "//" + SET_B[3], SET_B[4])),
     step(t(*SET_C), "vx.ial '  //this is content#1'",
          out("this is line1", "  //this is content1", "this is line2", "  //this is content2", "this is line3",
              "  //this is content3")),
     step(t(*SET_D), "vx.ibl  '    //this is content#<1>' :name",
          out(SET_D[0], "    //this is content1", SET_D[1], SET_D[2], "    //this is content2", SET_D[3], SET_D[4])),
     step(t(*SET_E), "vx.aaol ';//this is content#1'",
          out("this is line 1;//this is content1", "this is line 2", "this is line 3;//this is content2",
              "this is line 4")),
     step(t(*SET_E), "vx.aael ';//this is content#1'",
          out("this is line 1", "this is line 2;//this is content1", "this is line 3",
              "this is line 4;//this is content2")),
     step(t(*SET_E), "vx.abol //", out("//this is line 1", "this is line 2", "//this is line 3", "this is line 4")),
     step(t(*SET_E), "vx.abel //", out("this is line 1", "//this is line 2", "this is line 3", "//this is line 4")),
     step(t(*SET_E), "vx.ibol '//this is content#1'",
          out("//this is content1", "this is line 1", "this is line 2", "//this is content2", "this is line 3",
              "this is line 4")),
     step(t(*SET_E), "vx.ibel '//this is content#1'",
          out("this is line 1", "//this is content1", "this is line 2", "this is line 3", "//this is content2",
              "this is line 4")))
case("iaol puts a uuid line after line 1",
     {"copy": t(*SET_E) + CRLF + "vx.iaol '// #<uuid>'", "expect_prefix": "this is line 1\r\n// "})
case("append and insert: lone content, ^ and -c, counters over selected lines",
     step(t("a", "b"), "vx.aal 21", out("a21", "b21")),
     step(t("a", "b", "c"), "vx.aal x 21", out("ax", "b", "cx")),
     step(t("a", "b", "c"), "vx.aal -l 21 x", out("ax", "b", "cx")),
     step("a", "vx.aal ^-x", out("a-x")),
     step("a", "vx.aal -c -x", out("a-x")),
     fails("a", "vx.aal -x", "undefined short option: -x"),
     step(t("x", "ya", "z", "yb"), "vx.aal ' #1' :y", out("x", "ya 1", "z", "yb 2")),
     step("a\r\nb\nc", "vx.ial '$0'", out("a", "a", "b", "b", "c", "c")),
     step("a", "vx.iaol", out("a", "")),
     step("a", "vx.iael x", out("a")),
     step(t("a", "b"), "vx.ibl", out("", "a", "", "b")),
     step(t("a", "b"), "vx.ial '#<nl>#1'", out("a", "", "1", "b", "", "2")),
     step(t("a", "b"), "vx.abl -c x -l 2,2 -i -w", out("a", "xb")),
     step(t("a", "b"), "vx.ial -c x 2,2", out("a", "b", "x")),
     fails("a", "vx.aal x !", "invalid line filter: !"),
     fails("a", "vx.aaol -l x", "undefined short option: -l"))

# modify
case("modify: default, lone filter, operations",
     step(t("ab", "cd"), "vx.ml", out("AB", "CD")),
     step(t("a", "b", "c"), "vx.ml up 21", out("A", "b", "C")),
     step(t("a", "b", "c"), "vx.ml 21", out("A", "b", "C")),
     step(t("Ax", "B"), "vx.ml low", out("ax", "b")),
     step(t("Ax", "B"), "vx.ml -o low -l /x/", out("ax", "B")),
     step(t("it's", "a\\b"), "vx.ml squo", out("'it\\'s'", "'a\\\\b'")),
     step(t("a\"b", "c", "d"), "vx.mol quo", out("\"a\\\"b\"", "c", "\"d\"")),
     step(t(" a ", " b ", " c "), "vx.mel trim", out(" a ", "b", " c ")),
     step(t("a", "b", "c", "d", "e", "f"), "vx.ml ^-5", out("A", "B", "C", "D", "E", "f")),
     step(t(" a ", " b "), "vx.ml rtrim 2,2", out(" a ", " b")),
     step(t(" a ", " b "), "vx.ml -o ltrim", out("a ", "b ")),
     step(t("a", "b"), "vx.mol quo extra", out("\"a\"", "b")),
     step(t("a", "b"), "vx.mel -o up x", out("a", "B")))
case("modify: the operation word is checked first, exactly and case-sensitively",
     fails("a", "vx.ml Up", "unknown operation: Up"),
     fails("a", "vx.ml abc", "unknown operation: abc"),
     fails("a", "vx.ml abc !", "unknown operation: abc"),
     fails("a", "vx.ml '!21'", "unknown operation: !21"),
     fails("a", "vx.mol UP", "unknown operation: UP"),
     fails("a", "vx.modifyEvenLine -o ''", "unknown operation: "),
     fails("a", "vx.ml up !", "invalid line filter: !"))

OUT_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "review_lines1.jsonl")


def write():
    with open(OUT_FILE, "w", encoding="utf-8") as f:
        for c in CASES:
            f.write(json.dumps(c, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    write()
