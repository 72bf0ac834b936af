#!/usr/bin/env python3
"""Writes the golden cases of the string commands (tests/golden/strings_*.jsonl).

Each case is copied text in, clipboard text out. Expected results are written out by hand from
the commands' documented behaviour; usage texts are laid out as the option parser documents them.
Run it again after changing a case: python3 tests/golden/make_strings_cases.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lines_usage import CRLF, body, usage, valued  # noqa: E402
from make_lines_cases import ARRAY_NOT_SAVED, TOO_LARGE, case, out, run, t  # noqa: E402

TYPE_LINE = "<stringType>:  @<builtInRegex>, /<regex>/[<mode>], :<literalString>."
STRING_TYPE = valued("s", "stringType", "stringType: @<builtInRegex>, /<regex>/[<mode>], :<literalString>.", "@pw")
GROUP = ("g", "groupCapture", "group capture (when the <stringType> is /<regex>/[<mode>])  (int [=0])")
IGNORE = ("i", "ignoreCase", "ignore case")
WHOLE = ("w", "wholeWord", "whole word (when the <stringType> is :<literalString>) ")
HELP = ("h", "help", "print this message")
FIELDS = "int id, string name, string gender"
ID_SAMPLE = "id: 0001; name: jack; phone: 123456"


def match_options(own=None, ignore=IGNORE):
    return [STRING_TYPE] + ([own] if own else []) + [GROUP, ignore, WHOLE, HELP]


def note(command, array):
    return [command, "--Note: you can use the array as below,", f"$<{array}>,", "vx.p"]


GET_LONE = ("when there is only one param, it will be explained as <stringType> if it begins with [@/:] and option -s "
            "is not specified, otherwise <arrayName>.")


def get_default(which):
    return f"by default(<stringType> = @pw), it will get all {which}Program Words, and store them in an array named a."


def examples_body(description, sentences, examples):
    """Like body(), but an example's command may be several lines (a command and its note)."""
    flat = [(lines, CRLF.join(command) if isinstance(command, list) else command) for lines, command in examples]
    return body(description, sentences, flat)


GET_PARAMS = ["[<stringType>]", "[<arrayName>]"]
REPLACE_PARAMS = ["[<stringType>]", "[<replacement>]"]
MODIFY_PARAMS = ["[<stringType>]", "[<operation>]"]
APPEND_PARAMS = ["[<stringType>]", "[<content>]"]

REPLACEMENT = valued("r", "replacement", "replacement, especially when the <replacement> begins with '-' character")
OPERATION = valued("o", "operation", "operation: up, low, trim, ltrim, rtrim, quo, squo", "up")
CONTENT = valued("c", "content", "content, especially when the <content> begins with '-' character")
REPLACE_LONE = "when there is only one param, it will be explained as <stringType> or <replacement> based on condition."
MODIFY_LONE = "when there is only one param, it will be explained as <stringType> or <operation> based on condition."
MODIFY_DEFAULT = "by default(<stringType> = @pw, <operation>=up), it will upperCase all Program Word."
APPEND_LONE = "when there is only one param, it will be explained as <stringType> or <content> based on condition."

USAGE = {}


def define(names, params, options, description, sentences, examples):
    text_body = examples_body(description, sentences, examples)
    for name in names:
        USAGE[name] = (params, options, text_body)


define(["getString", "gs"], GET_PARAMS, match_options(), "get strings", [get_default(""), TYPE_LINE, GET_LONE],
       [(['<option value="1" class="mp4">MP4</option><option value="2" class="pdf">PDF</option>',
          '<option value="4" class="pic">PIC</option>'], 'vx.gs /value="(\\d+)"/ val -g 1'),
        (["field0001, field0002, field0003, field0004, field0005"], note("vx.gs @d", "val"))])
define(["getOddString", "gos"], GET_PARAMS, match_options(), "get odd strings",
       [get_default("odd "), TYPE_LINE, GET_LONE], [([FIELDS], "vx.gos")])
define(["getEvenString", "ges"], GET_PARAMS, match_options(), "get even strings",
       [get_default("even "), TYPE_LINE, GET_LONE], [([FIELDS], note("vx.ges @w list", "list"))])
define(["replaceString", "rs"], REPLACE_PARAMS, match_options(REPLACEMENT), "replace strings",
       ["by default(<stringType> = @pw), it will replace each Program Word with an empty string.", TYPE_LINE,
        REPLACE_LONE],
       [(['if ("1".equals(type)) {', '\ttypeName = "apple";', '} else if ("3".equals(type)) {',
          '\ttypeName ="banana";', "}"], "vx.rs @d  #01"),
        (["<tr><td>t.</td><td>t.</td></tr>", "<tr><td>t.</td><td>t.</td></tr>"], "vx.rs /t\\./ field#1")])
for long_name, short, which in [("replaceOddString", "ros", "odd"), ("replaceEvenString", "res", "even")]:
    define([long_name, short], REPLACE_PARAMS, match_options(REPLACEMENT, ("i", "ignoreCase", "ignore case ")),
           f"replace {which} strings",
           [f"by default(<stringType> = @pw), it will replace all {which} Program Word with empty string.",
            TYPE_LINE, REPLACE_LONE], [([FIELDS], f"vx.{short} @w  $<yourArrayName>")])
define(["modifyString", "ms"], MODIFY_PARAMS, match_options(OPERATION), "modify strings",
       [MODIFY_DEFAULT, TYPE_LINE, MODIFY_LONE],
       [(["in(0000001, 0000002, 0000003, 0000004, 0000005)"], "vx.ms  @d  squo"),
        ([" this is a test."], "vx.ms /\\s+\\w/ up")])
define(["modifyOddString", "mos"], MODIFY_PARAMS, match_options(OPERATION), "modify odd strings",
       [MODIFY_DEFAULT, TYPE_LINE, MODIFY_LONE], [([ID_SAMPLE], "vx.mos  @w  up")])
define(["modifyEvenString", "mes"], MODIFY_PARAMS, match_options(OPERATION), "modify even strings",
       [MODIFY_DEFAULT, TYPE_LINE, MODIFY_LONE], [([ID_SAMPLE], "vx.mes  /\\w+/  quo")])
for long_name, short, description, note_line, sample, command in [
        ("appendAfterString", "aas", "append after strings", 'this command is same as "vx.rs <stringType> $0<content>".',
         ["<tr><td>t.</td><td>t.</td><td>t.</td></tr>"] * 2, "vx.aas  /t\\./  field#1"),
        ("appendAfterOddString", "aaos", "append after odd strings",
         'this command is same as "vx.ros <stringType> $0<content>".', [FIELDS], "vx.aaos  @w  _"),
        ("appendAfterEvenString", "aaes", "append after even strings", None, ["int id  string name  string gender"],
         "vx.aaes  @w  #<nl>"),
        ("appendBeforeString", "abs", "append before strings",
         'this command is same as "vx.rs <stringType> <content>$0".', ["<tr><td></td><td></td><td></td></tr>"] * 2,
         "vx.abs  :</td>  field#1"),
        ("appendBeforeOddString", "abos", "append before odd strings",
         'this command is same as "vx.ros <stringType> <content>$0".', [FIELDS], "vx.abos  @w  _"),
        ("appendBeforeEvenString", "abes", "append before even strings", None,
         ["int id,  string name,  string gender"], "vx.abes  @w  &")]:
    define([long_name, short], APPEND_PARAMS, match_options(CONTENT), description,
           [TYPE_LINE, APPEND_LONE] + ([note_line] if note_line else []), [(sample, command)])
define(["splitString", "sps"], ["[<separator>]", "[<arrayName>]"],
       [valued("s", "separator", "separator: @<builtInRegex>, /<regex>/[<mode>], :<literalString>.", "/,/"),
        ("n", "newLineAsSeparator", "newline as a separator too (bool [=1])"),
        ("t", "trimResult", "trim the result (bool [=1])"),
        ("r", "removeEmptyItem", "remove empty item (bool [=1])"),
        IGNORE, ("w", "wholeWord", "whole word (when the <separator> is :<literalString>) "), HELP],
       "split into strings",
       [TYPE_LINE, "when there is only one param, it will be explained as <separator> if it begins with [@/:] and "
        "option -s is not specified, otherwise <arrayName>."],
       [(["field01,field02,,field04,", "field05,field06,field07,field08"], "vx.sps :, "),
        (["field1  field2  field3", "field4  field5"], "vx.sps /\\s+/ a")])


def usage_of(name):
    params, options, text_body = USAGE[name]
    return usage(name, params, options, text_body)


def fails(text, command, message, name):
    """A failed check or parse error: the message, a line end and the usage of the name as typed."""
    return run(text, command, message + CRLF + usage_of(name))


def array_is(name, items):
    """Reads a saved oneDim array back: one line per item, plus one that shows the keyword unresolved."""
    lines = ["x"] * (len(items) + 1)
    return run(t(*lines), f"vx.rl '$<{name}>'", out(*items, f"$<{name}>"))


GET = [
    case("gs example 1 takes group 1 of every value into val",
         run(t('<option value="1" class="mp4">MP4</option><option value="2" class="pdf">PDF</option>',
               '<option value="4" class="pic">PIC</option>'), 'vx.gs /value="(\\d+)"/ val -g 1', out("1", "2", "4")),
         array_is("val", ["1", "2", "4"])),
    case("gs example 2 gets the digits of every field into a",
         run("field0001, field0002, field0003, field0004, field0005", "vx.gs @d",
             out("0001", "0002", "0003", "0004", "0005")),
         array_is("a", ["0001", "0002", "0003", "0004", "0005"])),
    case("gos takes the odd program words", run(FIELDS, "vx.gos", out("int", "string", "string")),
         array_is("a", ["int", "string", "string"])),
    case("ges example saves the even words under list", run(FIELDS, "vx.ges @w list", out("id", "name", "gender")),
         array_is("list", ["id", "name", "gender"])),
    case("gs whole word rejects finds glued to word characters",
         run("ab xab ab_ ab", "vx.gs :ab -w", out("ab", "ab")), array_is("a", ["ab", "ab"])),
    case("gos numbers accepted literal hits only", run("ab xab ab_ ab", "vx.gos :ab -w", out("ab"))),
    case("ges numbers accepted literal hits only", run("ab xab ab_ ab", "vx.ges :ab -w", out("ab"))),
    case("gs literal hits never overlap", run("aaaa", "vx.gs :aa", out("aa", "aa"))),
    case("gs whole word inside a run of letters finds nothing", run("aaaa", "vx.gs :aa -w", ""),
         array_is("a", [])),
    case("gs ignore case keeps the letters of the text", run("ab Ab aB", "vx.gs :ab -i", out("ab", "Ab", "aB"))),
    case("gs a group that took no part gives an empty line and element",
         run("x y", "vx.gs /(x)|y/ -g 1", out("x", "")), array_is("a", ["x", ""])),
    case("gs a group beyond the expression's groups is empty", run("aa", "vx.gs /a/ -g 3", out("", "")),
         array_is("a", ["", ""])),
    case("gs a hit may span a line break", run(t("a", "b"), "vx.gs /a\\s+b/", out("a\r\nb")),
         array_is("a", ["a\r\nb"])),
    case("gs without a hit gives nothing and saves an empty array",
         run("p q", "vx.gs @d", ""), array_is("a", [])),
    case("gs lone parameter beginning with a colon is the string type",
         run("x y x", "vx.gs :x", out("x", "x")), array_is("a", ["x", "x"])),
    case("gs lone parameter otherwise is the array name",
         run("ab, cd", "vx.gs list", out("ab", "cd")), array_is("list", ["ab", "cd"])),
    case("gs -s with a positional takes it as the array name",
         run("x y x", "vx.gs -s :x list", out("x", "x")), array_is("list", ["x", "x"]),
         run("x y", "vx.gs :x list2", out("x")), array_is("list2", ["x"])),
    case("gs -s alone saves under a", run("x y x", "vx.gs -s :y", out("y")), array_is("a", ["y"])),
    case("gs checks the array name first",
         fails("a b", "vx.gs @w 1abc", "invalid arrayName: 1abc", "gs"),
         fails("a b", "vx.gs @w 1abc -g -1", "invalid arrayName: 1abc", "gs")),
    case("gs negative group capture", fails("a b", "vx.gs : -g -1", "groupCapture can not be negative", "gs")),
    case("gs empty literal", fails("a b", "vx.gs :", "no literal string is specified", "gs")),
    case("gs unknown built-in expression", fails("a b", "vx.gs @nope", "unknown builtInRegex: nope", "gs")),
    case("gs bad regex form", fails("a b", "vx.gs /abc", "invalid regex: /abc", "gs")),
    case("gs parse error under the name as typed",
         fails("a b", "vx.getString -q", "undefined short option: -q", "getString")),
    case("gs help gives the usage alone", run("a b", "vx.gs -h", usage_of("gs"))),
    case("gos and ges help", run("a b", "vx.gos -h", usage_of("gos")),
         run("a b", "vx.getEvenString -h", usage_of("getEvenString"))),
    case("gs a literal at both ends of the text is whole", run("ab", "vx.gs :ab -w", out("ab"))),
    case("gs mode i ignores case of an expression", run("Ab aB", "vx.gs /ab/i", out("Ab", "aB"))),
]

RS_SAMPLE = t('if ("1".equals(type)) {', '\ttypeName = "apple";', '} else if ("3".equals(type)) {',
              '\ttypeName ="banana";', "}")
REPLACE = [
    case("rs example 1 numbers the digits",
         run(RS_SAMPLE, "vx.rs @d  #01",
             t('if ("01".equals(type)) {', '\ttypeName = "apple";', '} else if ("02".equals(type)) {',
               '\ttypeName ="banana";', "}"))),
    case("rs example 2 counts across lines",
         run(t("<tr><td>t.</td><td>t.</td></tr>", "<tr><td>t.</td><td>t.</td></tr>"), "vx.rs /t\\./ field#1",
             t("<tr><td>field1</td><td>field2</td></tr>", "<tr><td>field3</td><td>field4</td></tr>"))),
    case("ros example leaves an unknown array keyword as written",
         run(FIELDS, "vx.ros @w  $<yourArrayName>",
             "$<yourArrayName> id, $<yourArrayName> name, $<yourArrayName> gender")),
    case("res renders from index 0",
         run(FIELDS, "vx.res @w  #1", "int 1, string 2, string 3")),
    case("rs whole word copies the rejected find", run("cat concat", "vx.rs :cat dog", "dog condog"),
         run("cat concat", "vx.rs :cat dog -w", "dog concat")),
    case("rs lone colon parameter is the type and hits are deleted", run("a,b,c", "vx.rs :,", "abc")),
    case("rs lone plain parameter is the replacement", run("ab, cd", "vx.rs x", "x, x")),
    case("ros and res select by number", run("a a a", "vx.ros :a X", "X a X"), run("a a a", "vx.res :a X", "a X a"),
         run("a", "vx.res :a X", "a")),
    case("rs replaces the group only", run("abab", "vx.rs /(a)b/ -g 1 X", "XbXb"),
         run("abab", "vx.rs /(a)b/ -g 1 [$0]", "[ab]b[ab]b")),
    case("ros copies an unselected match whole", run("ababab", "vx.ros /(a)b/ -g 1 X", "XbabXb")),
    case("rs ignore case keeps the text's letters", run("Cat cAT", "vx.rs :cat -i <$0>", "<Cat> <cAT>")),
    case("rs caret keeps a replacement from being an option", run("bab", "vx.rs :a ^-x", "b-xb"),
         run("bab", "vx.rs :a -r -x", "b-xb")),
    case("rs a group that took no part fails the command", run("x y", "vx.rs /(x)|y/ -g 1 Z",
                                                                 "error: invalid string position"),
         run("x y", "vx.ros /(x)|y/ -g 1 Z", "error: invalid string position")),
    case("rs keeps line breaks, a final one included",
         run(t("cat", "cat", ""), "vx.rs :cat dog", t("dog", "dog", "")),
         run(t("a", "b"), "vx.rs /a\\s+b/ X", "X")),
    case("rs without a hit gives the text", run(t("p", "q"), "vx.rs @d X", t("p", "q"))),
    case("rs groups of the match in the template", run("k=v; a=b", "vx.rs /(\\w)=(\\w)/ $2=$1", "v=k; b=a")),
    case("rs negative group capture", fails("a", "vx.rs :a -g -1", "groupCapture can not be negative", "rs")),
    case("rs help, ros help with its own ignore case text", run("a", "vx.rs -h", usage_of("rs")),
         run("a", "vx.replaceOddString -h", usage_of("replaceOddString")), run("a", "vx.res -h", usage_of("res"))),
    case("rs a counter out of range ends the command",
         run("a", "vx.rs :a #99999999999999999999", "error: stoll argument out of range")),
]

MODIFY = [
    case("ms example 1 quotes the numbers",
         run("in(0000001, 0000002, 0000003, 0000004, 0000005)", "vx.ms  @d  squo",
             "in('0000001', '0000002', '0000003', '0000004', '0000005')")),
    case("ms example 2 capitalises words", run(" this is a test.", "vx.ms /\\s+\\w/ up", " This Is A Test.")),
    case("mos example", run(ID_SAMPLE, "vx.mos  @w  up", "ID: 0001; NAME: jack; PHONE: 123456")),
    case("mes example", run(ID_SAMPLE, "vx.mes  /\\w+/  quo", 'id: "0001"; name: "jack"; phone: "123456"')),
    case("mes squo", run("a b c d", "vx.mes @w squo", "a 'b' c 'd'")),
    case("ms lone operation lower-cases program words", run("AB Cd-EF", "vx.ms low", "ab cd-ef")),
    case("ms lone literal upper-cases it", run("abc xabc", "vx.ms :abc", "ABC xABC")),
    case("ms whole word", run("cat concat", "vx.ms :cat -w", "CAT concat"),
         run("cat concat", "vx.ms :cat", "CAT conCAT")),
    case("ms ignore case sees the text's letters", run("Cat CAT", "vx.ms :cat -i low", "cat cat")),
    case("ms unknown operation", fails("a", "vx.ms :a bad", "unknown operation: bad", "ms"),
         fails("a", "vx.ms :a UP", "unknown operation: UP", "ms")),
    case("ms string type is checked before the operation",
         fails("a", "vx.ms @nope bad", "unknown builtInRegex: nope", "ms")),
    case("ms trims only the group", run("x   y", "vx.ms /x(\\s+)y/ -g 1 trim", "xy")),
    case("ms a group that took no part fails", run("x y", "vx.ms /(x)|y/ -g 1", "error: invalid string position")),
    case("ms no hit and line breaks", run(t("a", "b", ""), "vx.ms @d", t("a", "b", "")),
         run(t("a", "b", ""), "vx.ms @w", t("A", "B", ""))),
    case("ms quo escapes quotes and backslashes", run('say "hi\\" now', 'vx.ms /"[^"]*"/ quo',
                                                      'say "\\"hi\\\\\\"" now')),
    case("ms help", run("a", "vx.ms -h", usage_of("ms")), run("a", "vx.mos -h", usage_of("mos")),
         run("a", "vx.modifyEvenString -h", usage_of("modifyEvenString"))),
]

APPEND = [
    case("aas example", run(t(*["<tr><td>t.</td><td>t.</td><td>t.</td></tr>"] * 2), "vx.aas  /t\\./  field#1",
                            t("<tr><td>t.field1</td><td>t.field2</td><td>t.field3</td></tr>",
                              "<tr><td>t.field4</td><td>t.field5</td><td>t.field6</td></tr>"))),
    case("aaos example", run(FIELDS, "vx.aaos  @w  _", "int_ id, string_ name, string_ gender")),
    case("aaes example breaks lines", run("int id  string name  string gender", "vx.aaes  @w  #<nl>",
                                          out("int id", "  string name", "  string gender"))),
    case("abs example", run(t(*["<tr><td></td><td></td><td></td></tr>"] * 2), "vx.abs  :</td>  field#1",
                            t("<tr><td>field1</td><td>field2</td><td>field3</td></tr>",
                              "<tr><td>field4</td><td>field5</td><td>field6</td></tr>"))),
    case("abos example", run(FIELDS, "vx.abos  @w  _", "_int id, _string name, _string gender")),
    case("abes example", run("int id,  string name,  string gender", "vx.abes  @w  &",
                             "int &id,  string &name,  string &gender")),
    case("aas no hit and no content", run("p q", "vx.aas @d X", "p q"), run("p q", "vx.aas", "p q")),
    case("aas whole word", run("cat concat cat", "vx.aas :cat -w -c X", "catX concat catX")),
    case("aaos and aaes", run("a a a", "vx.aaos :a -c X", "aX a aX"), run("a a a", "vx.aaes :a -c X", "a aX a"),
         run("a", "vx.aaes :a -c X", "a")),
    case("aas ignore case", run("Cat cAT", "vx.aas :cat -i -c !", "Cat! cAT!")),
    case("aas and abs follow the group", run("abab", "vx.aas /(a)b/ -g 1 -c X", "aXbaXb"),
         run("abab", "vx.abs /(a)b/ -g 1 -c X", "XabXab"),
         run("abab", "vx.aas /(a)b/ -g 1 -c [$0]", "a[ab]ba[ab]b")),
    case("aaos copies the unselected match", run("ababab", "vx.aaos /(a)b/ -g 1 -c X", "aXbabaXb")),
    case("aas and abs caret content", run("bab", "vx.aas :a ^-x", "ba-xb"), run("bab", "vx.abs :a ^-x", "b-xab")),
    case("aas hit at the end of the text", run("xa", "vx.aas :a END", "xaEND")),
    case("aas keeps line breaks", run(t("a", "a", ""), "vx.aas :a +", t("a+", "a+", ""))),
    case("aas a group that took no part fails", run("x y", "vx.aas /(a)|b/ -g 1 -c X", "x y"),
         run("b", "vx.aas /(a)|b/ -g 1 -c X", "error: invalid string position")),
    case("aas negative group capture", fails("a", "vx.aas :a -g -1", "groupCapture can not be negative", "aas")),
    case("append help", *[run("a", f"vx.{name} -h", usage_of(name))
                          for name in ["aas", "aaos", "aaes", "abs", "abos", "abes", "appendAfterString"]]),
]

SPLIT = [
    case("sps example 1", run(t("field01,field02,,field04,", "field05,field06,field07,field08"), "vx.sps :, ",
                              out("field01", "field02", "field04", "field05", "field06", "field07", "field08"))),
    case("sps example 2", run(t("field1  field2  field3", "field4  field5"), "vx.sps /\\s+/ a",
                              out("field1", "field2", "field3", "field4", "field5")),
         array_is("a", ["field1", "field2", "field3", "field4", "field5"])),
    case("sps default trims and drops empty pieces", run(t("a, b,,c,", " d "), "vx.sps", out("a", "b", "c", "d")),
         array_is("a", ["a", "b", "c", "d"])),
    case("sps -r 0 keeps empty pieces", run("a,,b,", "vx.sps -r 0", out("a", "", "b", "")),
         array_is("a", ["a", "", "b", ""])),
    case("sps -t 0 keeps blanks", run("a, b", "vx.sps -t 0", out("a", " b")), array_is("a", ["a", " b"])),
    case("sps -n 0 splits across lines", run(t("a,b", "c,d"), "vx.sps -n 0", out("a", "b\r\nc", "d")),
         array_is("a", ["a", "b\r\nc", "d"])),
    case("sps literal -n 0 leaves the last piece open", run("a,b", "vx.sps :, -n 0", "a\r\nb"),
         array_is("a", ["a", "b"])),
    case("sps empty text", run("p", "vx.gl", out("p")), run("", "vx.sps", ""), array_is("a", []),
         run("", "vx.sps -n 0 -r 0", CRLF), array_is("a", [""]), run("", "vx.sps :, -n 0 -r 0", ""),
         array_is("a", [""])),
    case("sps whole word literal", run("band and cand", "vx.sps :and -w", out("band", "cand"))),
    case("sps ignore case literal", run("aXbxc", "vx.sps :x -i", out("a", "b", "c"))),
    case("sps separators at the ends", run(",a,", "vx.sps", out("a")), run(",a,", "vx.sps -r 0", out("", "a", ""))),
    case("sps parameters", run("1,2", "vx.sps b", out("1", "2")), array_is("b", ["1", "2"]),
         run("1;2", "vx.sps :;", out("1", "2")), array_is("a", ["1", "2"]),
         run("3;4", "vx.sps -s :; c", out("3", "4")), array_is("c", ["3", "4"])),
    case("sps invalid array name", fails("a,b", "vx.sps 1x", "invalid arrayName: 1x", "sps")),
    case("sps bad separator", fails("a,b", "vx.sps :", "no literal string is specified", "sps")),
    case("sps crlf and lf lines give the same pieces", run("a,b\nc", "vx.sps", out("a", "b", "c")),
         run(t("a,b", "c"), "vx.sps", out("a", "b", "c"))),
    case("sps a value neither 1 nor 0 is refused",
         fails("a", "vx.sps -t 2", "option value is invalid: --trimResult=2", "sps")),
    case("sps help", run("a", "vx.sps -h", usage_of("sps")), run("a", "vx.splitString -h", usage_of("splitString"))),
    case("sps has no group capture option", fails("a", "vx.sps -g 1", "undefined short option: -g", "sps")),
]


# Texts at the limits of a result and an array, tens of millions of characters: a file of their own,
# which the build under the thread checker leaves out.
GET_LARGEST = [
    # 9,501 look-ahead groups of 9,500 characters, each with a line end: 90,278,502 characters.
    case("gs whose result is too large saves its array all the same, in place of the earlier one",
         run("earlier", "vx.gl big", out("earlier")),
         run("a" * 19000, "vx.gs /(?=(a{9500}))a/ -g 1 big", TOO_LARGE),
         run("", "vx.pnn -c $<big.2>", "$<big.2>" * 9501),
         run("", "vx.p 1 $<big.1>", "a" * 9500)),
    # 20,001 groups of 20,000 characters: the array alone would hold 400,020,000.
    case("gs whose array would be too large as well keeps the earlier array",
         run("earlier", "vx.gl big", out("earlier")),
         run("a" * 40000, "vx.gs /(?=(a{20000}))a/ -g 1 big", TOO_LARGE + ARRAY_NOT_SAVED),
         run("", "vx.p $big", "earlier")),
]


def write(name, cases):
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), name)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        for c in cases:
            f.write(json.dumps(c, ensure_ascii=False) + "\n")


write("strings_get.jsonl", GET)
write("strings_get_largest.jsonl", GET_LARGEST)
write("strings_replace.jsonl", REPLACE)
write("strings_modify.jsonl", MODIFY)
write("strings_append.jsonl", APPEND)
write("strings_split.jsonl", SPLIT)
