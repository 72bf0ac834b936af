#!/usr/bin/env python3
"""Writes tests/golden/review_strings.jsonl: an independent check of the string commands (get,
replace, modify, append after/before and split), with their usage texts written out from the
documented layout rather than taken from make_strings_cases.py, so that each can catch the other's
slips.

Run: python3 tests/golden/make_review_strings.py
"""
import json
import os

CRLF = "\r\n"
SITE = "https://vastrode.example"
TYPE_LINE = "<stringType>:  @<builtInRegex>, /<regex>/[<mode>], :<literalString>."


def divider(title):
    return "-" * 15 + title + "-" * (72 - len(title))


def flag(letter, name, text):
    return (letter, name, text)


def text_opt(letter, name, text, default):
    return (letter, name, text + " (string [=" + default + "])")


def int_opt(letter, name, text, default):
    return (letter, name, text + " (int [=" + str(default) + "])")


def bool_opt(letter, name, text, default):
    return (letter, name, text + " (bool [=" + ("1" if default else "0") + "])")


def usage(typed, positionals, options, lines):
    text = "usage: vx." + typed + " " + "".join(p + " " for p in positionals) + "[-options] ... " + CRLF
    text += "options:" + CRLF
    width = max(len(o[1]) for o in options)
    for letter, name, desc in options:
        text += "  -" + letter + ", --" + name + " " * (width + 4 - len(name)) + desc + CRLF
    text += divider("description") + CRLF + CRLF.join(lines) + CRLF + divider(SITE) + CRLF
    return text


STRING_TYPE = text_opt("s", "stringType", "stringType: @<builtInRegex>, /<regex>/[<mode>], :<literalString>.", "@pw")
GROUP = int_opt("g", "groupCapture", "group capture (when the <stringType> is /<regex>/[<mode>]) ", 0)
IGNORE = flag("i", "ignoreCase", "ignore case")
WHOLE = flag("w", "wholeWord", "whole word (when the <stringType> is :<literalString>) ")
HELP = flag("h", "help", "print this message")


def match_options(own=None, ignore=IGNORE):
    return [STRING_TYPE] + ([own] if own else []) + [GROUP, ignore, WHOLE, HELP]


GET_LONE = ("when there is only one param, it will be explained as <stringType> if it begins with [@/:] and "
            "option -s is not specified, otherwise <arrayName>.")
FIELDS = "int id, string name, string gender"

COMMANDS = {}  # long name -> (short, positionals, options, body lines)

COMMANDS["getString"] = ("gs", ["[<stringType>]", "[<arrayName>]"], match_options(), [
    "get strings",
    "by default(<stringType> = @pw), it will get all Program Words, and store them in an array named a.",
    TYPE_LINE, GET_LONE, "--Example1--:",
    '<option value="1" class="mp4">MP4</option><option value="2" class="pdf">PDF</option>',
    '<option value="4" class="pic">PIC</option>',
    'vx.gs /value="(\\d+)"/ val -g 1', "--Example2--:",
    "field0001, field0002, field0003, field0004, field0005", "vx.gs @d",
    "--Note: you can use the array as below,", "$<val>,", "vx.p"])
COMMANDS["getOddString"] = ("gos", ["[<stringType>]", "[<arrayName>]"], match_options(), [
    "get odd strings",
    "by default(<stringType> = @pw), it will get all odd Program Words, and store them in an array named a.",
    TYPE_LINE, GET_LONE, "--Example1--:", FIELDS, "vx.gos"])
COMMANDS["getEvenString"] = ("ges", ["[<stringType>]", "[<arrayName>]"], match_options(), [
    "get even strings",
    "by default(<stringType> = @pw), it will get all even Program Words, and store them in an array named a.",
    TYPE_LINE, GET_LONE, "--Example1--:", FIELDS, "vx.ges @w list",
    "--Note: you can use the array as below,", "$<list>,", "vx.p"])

REPLACEMENT = text_opt("r", "replacement", "replacement, especially when the <replacement> begins with '-' character", "")
REPLACE_LONE = "when there is only one param, it will be explained as <stringType> or <replacement> based on condition."
COMMANDS["replaceString"] = ("rs", ["[<stringType>]", "[<replacement>]"], match_options(REPLACEMENT), [
    "replace strings",
    "by default(<stringType> = @pw), it will replace each Program Word with an empty string.",
    TYPE_LINE, REPLACE_LONE, "--Example1--:",
    'if ("1".equals(type)) {', '\ttypeName = "apple";', '} else if ("3".equals(type)) {', '\ttypeName ="banana";',
    "}", "vx.rs @d  #01", "--Example2--:",
    "<tr><td>t.</td><td>t.</td></tr>", "<tr><td>t.</td><td>t.</td></tr>", "vx.rs /t\\./ field#1"])
for which, short in (("odd", "ros"), ("even", "res")):
    COMMANDS["replace" + which.capitalize() + "String"] = (
        short, ["[<stringType>]", "[<replacement>]"],
        match_options(REPLACEMENT, flag("i", "ignoreCase", "ignore case ")), [
            "replace " + which + " strings",
            "by default(<stringType> = @pw), it will replace all " + which + " Program Word with empty string.",
            TYPE_LINE, REPLACE_LONE, "--Example1--:", FIELDS, "vx." + short + " @w  $<yourArrayName>"])

OPERATION = text_opt("o", "operation", "operation: up, low, trim, ltrim, rtrim, quo, squo", "up")
MODIFY_HEAD = ["by default(<stringType> = @pw, <operation>=up), it will upperCase all Program Word.", TYPE_LINE,
               "when there is only one param, it will be explained as <stringType> or <operation> based on condition."]
ID_SAMPLE = "id: 0001; name: jack; phone: 123456"
COMMANDS["modifyString"] = ("ms", ["[<stringType>]", "[<operation>]"], match_options(OPERATION), [
    "modify strings"] + MODIFY_HEAD + [
    "--Example1--:", "in(0000001, 0000002, 0000003, 0000004, 0000005)", "vx.ms  @d  squo",
    "--Example2--:", " this is a test.", "vx.ms /\\s+\\w/ up"])
COMMANDS["modifyOddString"] = ("mos", ["[<stringType>]", "[<operation>]"], match_options(OPERATION), [
    "modify odd strings"] + MODIFY_HEAD + ["--Example1--:", ID_SAMPLE, "vx.mos  @w  up"])
COMMANDS["modifyEvenString"] = ("mes", ["[<stringType>]", "[<operation>]"], match_options(OPERATION), [
    "modify even strings"] + MODIFY_HEAD + ["--Example1--:", ID_SAMPLE, "vx.mes  /\\w+/  quo"])

CONTENT = text_opt("c", "content", "content, especially when the <content> begins with '-' character", "")
APPEND_LONE = "when there is only one param, it will be explained as <stringType> or <content> based on condition."
APPENDS = [
    ("appendAfterString", "aas", "append after strings", 'this command is same as "vx.rs <stringType> $0<content>".',
     ["<tr><td>t.</td><td>t.</td><td>t.</td></tr>"] * 2, "vx.aas  /t\\./  field#1"),
    ("appendAfterOddString", "aaos", "append after odd strings",
     'this command is same as "vx.ros <stringType> $0<content>".', [FIELDS], "vx.aaos  @w  _"),
    ("appendAfterEvenString", "aaes", "append after even strings", None,
     ["int id  string name  string gender"], "vx.aaes  @w  #<nl>"),
    ("appendBeforeString", "abs", "append before strings", 'this command is same as "vx.rs <stringType> <content>$0".',
     ["<tr><td></td><td></td><td></td></tr>"] * 2, "vx.abs  :</td>  field#1"),
    ("appendBeforeOddString", "abos", "append before odd strings",
     'this command is same as "vx.ros <stringType> <content>$0".', [FIELDS], "vx.abos  @w  _"),
    ("appendBeforeEvenString", "abes", "append before even strings", None,
     ["int id,  string name,  string gender"], "vx.abes  @w  &"),
]
for long, short, desc, note, sample, cmd in APPENDS:
    COMMANDS[long] = (short, ["[<stringType>]", "[<content>]"], match_options(CONTENT),
                      [desc, TYPE_LINE, APPEND_LONE] + ([note] if note else []) + ["--Example1--:"] + sample + [cmd])

COMMANDS["splitString"] = ("sps", ["[<separator>]", "[<arrayName>]"], [
    text_opt("s", "separator", "separator: @<builtInRegex>, /<regex>/[<mode>], :<literalString>.", "/,/"),
    bool_opt("n", "newLineAsSeparator", "newline as a separator too", True),
    bool_opt("t", "trimResult", "trim the result", True),
    bool_opt("r", "removeEmptyItem", "remove empty item", True),
    flag("i", "ignoreCase", "ignore case"),
    flag("w", "wholeWord", "whole word (when the <separator> is :<literalString>) "),
    HELP], [
    "split into strings", TYPE_LINE,
    "when there is only one param, it will be explained as <separator> if it begins with [@/:] and option -s is "
    "not specified, otherwise <arrayName>.",
    "--Example1--:", "field01,field02,,field04,", "field05,field06,field07,field08", "vx.sps :, ",
    "--Example2--:", "field1  field2  field3", "field4  field5", "vx.sps /\\s+/ a"])

SHORT_TO_LONG = {v[0]: k for k, v in COMMANDS.items()}


def usage_of(name):
    long = SHORT_TO_LONG.get(name, name)
    _, positionals, options, lines = COMMANDS[long]
    return usage(name, positionals, options, lines)


cases = []


def case(name, *steps):
    cases.append({"name": name, "steps": list(steps)})


def run(text, command, expect):
    return {"copy": text + CRLF + command, "expect": expect}


def array_is(name, items):
    """Reads a saved oneDim array back through a print template, one item per line."""
    rows = max(len(items), 1)
    return {"copy": CRLF.join(["x"] * rows) + CRLF + "vx.rl '[$<" + name + ">]'",
            "expect": "".join("[" + i + "]" + CRLF for i in items) + "".join("[$<" + name + ">]" + CRLF
                                                                              for _ in range(rows - len(items)))}


def err(name, message):
    return message + CRLF + usage_of(name)


# --- usage texts, under both names ---
for long, (short, _, _, _) in COMMANDS.items():
    case("usage of " + long, run("x", "vx." + long + " -h", usage_of(long)), run("x", "vx." + short + " -h", usage_of(short)))

# --- get family ---
case("gs whole word literal rejects glued finds",
     run("ab xab ab_ ab", "vx.gs :ab -w", "ab\r\nab\r\n"), array_is("a", ["ab", "ab"]))
case("gos whole word numbers accepted hits only", run("ab xab ab_ ab", "vx.gos :ab -w", "ab\r\n"))
case("gs literal hits never overlap", run("aaaa", "vx.gs :aa", "aa\r\naa\r\n"))
case("gs literal whole word on aaaa has no hit", run("aaaa", "vx.gs :aa -w", ""), array_is("a", []))
case("gs ignore case keeps the letters of the text", run("ab Ab aB", "vx.gs :ab -i", "ab\r\nAb\r\naB\r\n"))
case("gs group that took no part is an empty element",
     run("x y", "vx.gs /(x)|y/ -g 1", "x\r\n\r\n"), array_is("a", ["x", ""]))
case("gs group past the expression's groups is empty", run("aa", "vx.gs /a/ -g 3", "\r\n\r\n"),
     array_is("a", ["", ""]))
case("gs hit runs across a line break", run("a\r\nb", "vx.gs /a\\s+b/", "a\r\nb\r\n"))
case("gs lone string type saves under a", run("x y x", "vx.gs :x", "x\r\nx\r\n"), array_is("a", ["x", "x"]))
case("gs lone name is the array name", run("ab cd", "vx.gs list", "ab\r\ncd\r\n"), array_is("list", ["ab", "cd"]))
case("gs -s with a positional array name", run("x y x", "vx.gs -s :x list", "x\r\nx\r\n"), array_is("list", ["x", "x"]))
case("gs type and name positionals", run("x y x", "vx.gs :x list2", "x\r\nx\r\n"), array_is("list2", ["x", "x"]))
case("gs -s alone saves under a", run("x y", "vx.gs -s :x", "x\r\n"), array_is("a", ["x"]))
case("gs bad array name comes before groupCapture",
     run("ab", "vx.gs @w 1abc", err("gs", "invalid arrayName: 1abc")),
     run("ab", "vx.gs @w 1abc -g -1", err("gs", "invalid arrayName: 1abc")))
case("gs negative groupCapture", run("ab", "vx.gs : -g -1", err("gs", "groupCapture can not be negative")))
case("gs empty literal", run("ab", "vx.gs :", err("gs", "no literal string is specified")))
case("gs unknown built-in", run("ab", "vx.getString @nope", err("getString", "unknown builtInRegex: nope")))
case("gs whole text is one word", run("ab", "vx.gs :ab -w", "ab\r\n"))
case("ges even hits", run(FIELDS, "vx.ges @w list", "id\r\nname\r\ngender\r\n"), array_is("list", ["id", "name", "gender"]))
case("gs no hit saves an empty array", run("abc", "vx.gs :z", ""), array_is("a", []))
case("gs caret positional loses its caret", run("a-b -b", "vx.gs ^:-b", "-b\r\n-b\r\n"))
case("gs option at the end needs its value",
     run("ab", "vx.gs @w -g", err("gs", "option needs value: --groupCapture")))
case("gs bad integer", run("ab", "vx.gs @w -g x", err("gs", "option value is invalid: --groupCapture=x")))

# --- replace ---
case("rs literal, whole word keeps concat",
     run("cat concat", "vx.rs :cat dog", "dog condog"), run("cat concat", "vx.rs :cat dog -w", "dog concat"))
case("rs lone literal type deletes hits", run("a,b,c", "vx.rs :,", "abc"))
case("rs lone word is the replacement", run("ab, cd", "vx.rs x", "x, x"))
case("ros and res on a literal",
     run("a a a", "vx.ros :a X", "X a X"), run("a a a", "vx.res :a X", "a X a"), run("a", "vx.res :a X", "a"))
case("rs group is replaced, $0 is the match",
     run("abab", "vx.rs /(a)b/ -g 1 X", "XbXb"), run("abab", "vx.rs /(a)b/ -g 1 [$0]", "[ab]b[ab]b"))
case("ros copies the unselected match whole", run("ababab", "vx.ros /(a)b/ -g 1 X", "XbabXb"))
case("rs ignore case $0 keeps the letters", run("Cat cAT", "vx.rs :cat -i <$0>", "<Cat> <cAT>"))
case("rs caret replacement", run("bab", "vx.rs :a ^-x", "b-xb"))
case("rs group that took no part fails the command",
     run("x y", "vx.rs /(x)|y/ -g 1 Z", "error: invalid string position"),
     run("x y", "vx.ros /(x)|y/ -g 1 Z", "error: invalid string position"))
case("rs keeps line breaks", run("a\r\nb\r\n", "vx.rs :a X", "X\r\nb\r\n"))
case("rs no hit returns the text", run("abc\r\n", "vx.rs :z X", "abc\r\n"))
case("res counter starts at the first replacement", run("a a a a", "vx.res :a #1", "a 1 a 2"))
case("rs -r with a positional type", run("a-b", "vx.rs -r -x :-", "a-xb"))
case("rs -s with a positional replacement", run("a-b", "vx.rs -s :- Q", "aQb"))
case("rs -s and -r ignore positionals", run("a-b", "vx.rs -s :- -r Q :b Z", "aQb"))
case("rs example 2 numbers the hits", run("<tr><td>t.</td><td>t.</td></tr>\r\n<tr><td>t.</td><td>t.</td></tr>",
                                         "vx.rs /t\\./ field#1",
                                         "<tr><td>field1</td><td>field2</td></tr>\r\n<tr><td>field3</td><td>field4</td></tr>"))
case("rs negative group", run("a", "vx.rs :a -g -1", err("rs", "groupCapture can not be negative")))
case("rs invalid regex text", run("a", "vx.rs /a", err("rs", "invalid regex: /a")))

# --- modify ---
case("ms example 2 capitalises words", run(" this is a test.", "vx.ms /\\s+\\w/ up", " This Is A Test."))
case("mos odd words upper", run(ID_SAMPLE, "vx.mos @w up", "ID: 0001; NAME: jack; PHONE: 123456"))
case("mes squo", run("a b c d", "vx.mes @w squo", "a 'b' c 'd'"))
case("ms lone low is the operation", run("AB, CD", "vx.ms low", "ab, cd"))
case("ms lone literal type with up", run("abc xabc", "vx.ms :abc", "ABC xABC"))
case("ms whole word", run("cat concat", "vx.ms :cat -w", "CAT concat"), run("cat concat", "vx.ms :cat", "CAT conCAT"))
case("ms ignore case low", run("Cat CAT", "vx.ms :cat -i low", "cat cat"))
case("ms unknown operation", run("a", "vx.ms :a bad", err("ms", "unknown operation: bad")),
     run("a", "vx.ms :a UP", err("ms", "unknown operation: UP")))
case("ms trims only the group", run("x   y", "vx.ms /x(\\s+)y/ -g 1 trim", "xy"))
case("ms group that took no part", run("x y", "vx.ms /(x)|y/ -g 1", "error: invalid string position"))
case("ms quo escapes", run('say "hi\\"', "vx.ms /\".*/ quo", 'say "\\"hi\\\\\\""'))
case("ms string type error before operation error", run("a", "vx.ms : bad", err("ms", "no literal string is specified")))

# --- append ---
case("aas whole word", run("cat concat cat", "vx.aas :cat -w -c X", "catX concat catX"))
case("aaos and aaes",
     run("a a a", "vx.aaos :a -c X", "aX a aX"), run("a a a", "vx.aaes :a -c X", "a aX a"),
     run("b a b", "vx.aaes :a -c X", "b a b"))
case("aas ignore case", run("Cat cAT", "vx.aas :cat -i -c !", "Cat! cAT!"))
case("aas and abs follow the group",
     run("abab", "vx.aas /(a)b/ -g 1 -c X", "aXbaXb"), run("abab", "vx.abs /(a)b/ -g 1 -c X", "XabXab"),
     run("abab", "vx.aas /(a)b/ -g 1 -c [$0]", "a[ab]ba[ab]b"))
case("aaos copies the unselected match", run("ababab", "vx.aaos /(a)b/ -g 1 -c X", "aXbabaXb"))
case("aas and abs caret content", run("bab", "vx.aas :a ^-x", "ba-xb"), run("bab", "vx.abs :a ^-x", "b-xab"))
case("aas at the end of the text", run("xa", "vx.aas :a -c !", "xa!"))
case("aas no content leaves the text", run("a\r\nb\r\n", "vx.aas :a", "a\r\nb\r\n"))
case("aas group that took no part", run("x y b", "vx.aas /(a)|b/ -g 1 -c X", "error: invalid string position"))
case("aas negative group", run("a", "vx.aas :a -g -1", err("aas", "groupCapture can not be negative")))
case("abes example", run("int id,  string name,  string gender", "vx.abes  @w  &",
                         "int &id,  string &name,  string &gender"))
case("aaes newline example", run("int id  string name  string gender", "vx.aaes  @w  #<nl>",
                                 "int id\r\n  string name\r\n  string gender\r\n"))

# --- split ---
case("sps default splits lines at commas", run("a, b,,c,\r\n d ", "vx.sps", "a\r\nb\r\nc\r\nd\r\n"),
     array_is("a", ["a", "b", "c", "d"]))
case("sps -r 0 keeps empty items", run("a,,b,", "vx.sps -r 0", "a\r\n\r\nb\r\n\r\n"), array_is("a", ["a", "", "b", ""]))
case("sps -t 0 keeps blanks", run("a, b", "vx.sps -t 0", "a\r\n b\r\n"), array_is("a", ["a", " b"]))
case("sps -n 0 keeps line breaks inside pieces", run("a,b\r\nc,d", "vx.sps -n 0 -t 0", "a\r\nb\r\nc\r\nd\r\n"),
     array_is("a", ["a", "b\r\nc", "d"]))
case("sps literal whole text leaves the last piece open", run("a,b", "vx.sps :, -n 0", "a\r\nb"),
     array_is("a", ["a", "b"]))
case("sps empty text", run("", "vx.sps", ""), array_is("a", []))
case("sps empty text, one empty item", run("", "vx.sps -n 0 -r 0", "\r\n"), array_is("a", [""]))
case("sps empty text, literal", run("", "vx.sps :, -n 0 -r 0", ""))
case("sps whole word literal", run("band and cand", "vx.sps :and -w", "band\r\ncand\r\n"),
     array_is("a", ["band", "cand"]))
case("sps ignore case literal", run("aXbxc", "vx.sps :x -i", "a\r\nb\r\nc\r\n"))
case("sps lone name is the array", run("p,q", "vx.sps b", "p\r\nq\r\n"), array_is("b", ["p", "q"]))
case("sps lone literal is the separator", run("p;q", "vx.sps :;", "p\r\nq\r\n"), array_is("a", ["p", "q"]))
case("sps -s and a name", run("p;q", "vx.sps -s :; b", "p\r\nq\r\n"), array_is("b", ["p", "q"]))
case("sps bad array name", run("p", "vx.sps 1x", err("sps", "invalid arrayName: 1x")))
case("sps LF lines split like CRLF lines", run("a,b\nc", "vx.sps", "a\r\nb\r\nc\r\n"))
case("sps example 2", run("field1  field2  field3\r\nfield4  field5", "vx.sps /\\s+/ a",
                          "field1\r\nfield2\r\nfield3\r\nfield4\r\nfield5\r\n"))
case("sps bool value must be 0 or 1", run("a", "vx.sps -t 2", err("sps", "option value is invalid: --trimResult=2")))
case("sps bad separator", run("a", "vx.sps :", err("sps", "no literal string is specified")))

# --- adversarial ---
case("gs lone CR and astral characters", run("a\r\U0001F600b", "vx.gs @v", "a\r\n\U0001F600b\r\n"))
case("gs invalid regex reports the library text",
     {"copy": "a\r\nvx.gs /(/", "expect_prefix": ""})
case("rs empty-match expression inserts at every gap", run("ab", "vx.rs /x*/ ^-", "-a-b-"))
case("a lone hyphen is no replacement", run("ab", "vx.rs /x*/ -", "ab"))
case("grouped short flags", run("ab Ab xab", "vx.gs :ab -iw", "ab\r\nAb\r\n"),
     run("a_b ab", "vx.gs /(a)_?b/ -ig 1", "a\r\na\r\n"))
case("slash inside the expression, last slash closes it",
     run("a/b", "vx.gs /a/b/", "a/b\r\n"), run("aA", "vx.gs /a/b", "a\r\n"), run("aA", "vx.gs /a/bi", "a\r\nA\r\n"))
case("built-in name without @ under -s", run("ab, cd", "vx.gs -s w", "ab\r\ncd\r\n"))
case("built-in name ignores groupCapture", run("ab, cd", "vx.gs @w -g 5", "ab\r\ncd\r\n"),
     run("ab, cd", "vx.rs @w -g 3 X", "X, X"))
case("literal has no groups beyond $0", run("a a", "vx.rs :a [$1]", "[$1] [$1]"), run("a", "vx.gs :a -g 3", "a\r\n"))
case("empty built-in name", run("ab", "vx.gs @", err("gs", "unknown builtInRegex: ")))
case("mos fails on an unselected match without the group",
     run("x y", "vx.mos /(x)|y/ -g 1", "error: invalid string position"))
case("aaes index counts insertions", run("a a a a", "vx.aaes :a #1", "a a1 a a2"),
     run("a a a a", "vx.abos :a #<a>", "aa a ba a"))
case("program words default", run('int x = "a b"; // c', "vx.gs", 'int\r\nx\r\n"a b"\r\n// c\r\n'))
case("usage examples give what they show",
     run("in(0000001, 0000002, 0000003, 0000004, 0000005)", "vx.ms  @d  squo",
         "in('0000001', '0000002', '0000003', '0000004', '0000005')"),
     run(ID_SAMPLE, "vx.mes  /\\w+/  quo", 'id: "0001"; name: "jack"; phone: "123456"'),
     run("<tr><td>t.</td><td>t.</td><td>t.</td></tr>\r\n<tr><td>t.</td><td>t.</td><td>t.</td></tr>",
         "vx.aas  /t\\./  field#1",
         "<tr><td>t.field1</td><td>t.field2</td><td>t.field3</td></tr>\r\n"
         "<tr><td>t.field4</td><td>t.field5</td><td>t.field6</td></tr>"),
     run("<tr><td></td><td></td><td></td></tr>\r\n<tr><td></td><td></td><td></td></tr>", "vx.abs  :</td>  field#1",
         "<tr><td>field1</td><td>field2</td><td>field3</td></tr>\r\n<tr><td>field4</td><td>field5</td><td>field6</td></tr>"),
     run(FIELDS, "vx.aaos  @w  _", "int_ id, string_ name, string_ gender"),
     run(FIELDS, "vx.abos  @w  _", "_int id, _string name, _string gender"),
     run(FIELDS, "vx.ros @w  $<yourArrayName>", "$<yourArrayName> id, $<yourArrayName> name, $<yourArrayName> gender"),
     run("field01,field02,,field04,\r\nfield05,field06,field07,field08", "vx.sps :, ",
         "field01\r\nfield02\r\nfield04\r\nfield05\r\nfield06\r\nfield07\r\nfield08\r\n"))
case("template array cells follow the replacement count",
     run("p q r", "vx.gs @w arr", "p\r\nq\r\nr\r\n"),
     run("a a a a", "vx.res :a $<arr>", "a p a q"))
case("sps empty-match separator", run("ab", "vx.sps /x*/", "a\r\nb\r\n"))

path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "review_strings.jsonl")
with open(path, "w", encoding="utf-8", newline="\n") as f:
    for c in cases:
        f.write(json.dumps(c, ensure_ascii=False) + "\n")
print(len(cases), "cases")
