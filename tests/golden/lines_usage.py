"""Usage texts of the line commands, written out from their documented layout, for golden cases.

Used by make_lines_cases.py; the golden files are what ctest runs.
"""

CRLF = "\r\n"
SITE = "https://vastrode.example"

LINE_FILTER = ("l", "lineFilter",
               "line filter: @<builtInRegex>, /<regex>/[<mode>], :<literalString>, <grouping> (string [=])")
IGNORE_CASE = ("i", "ignoreCase", "match ignore case, this is a supplemental option for the -l option")
WHOLE_LINE = ("w", "wholeLine", "match whole line, this is a supplemental option for the -l option")
HELP = ("h", "help", "print this message")
SELECTION = [LINE_FILTER, IGNORE_CASE, WHOLE_LINE, HELP]


def valued(letter, name, description, default=""):
    return (letter, name, f"{description} (string [={default}])")


def divider(title):
    return "-" * 15 + title + "-" * (72 - len(title))


def heading(n):
    return f"--Example{n}--:"


def body(description, sentences, examples):
    pieces = [description] + sentences
    for n, (lines, command) in enumerate(examples, 1):
        pieces += [heading(n)] + lines + [command]
    return CRLF.join(pieces)


def usage(name, params, options, usage_body):
    text = "usage: vx." + name + " " + "".join(p + " " for p in params) + "[-options] ... " + CRLF
    text += "options:" + CRLF
    width = max(len(n) for _, n, _ in options)
    for letter, n, description in options:
        text += "  -" + letter + ", --" + n + " " * (width + 4 - len(n)) + description + CRLF
    text += divider("description") + CRLF + usage_body + CRLF + divider(SITE) + CRLF
    return text


# Sample lines of the usage examples.
TYPE_NAME = ['if ("01".equals(type)) {', '\ttypeName = "apple";', '} else if ("02".equals(type)) {',
             '\ttypeName = "banana";', '} else if ("03".equals(type)) {', '\ttypeName = "strawberry";', '}']


def numbered(stem, count, suffix=""):
    return [f"{stem}{i}{suffix}" for i in range(1, count + 1)]


SET_A = ["private int id;", "private string name;", "private string gender;"]
SET_B = ["if(type==0){", '\tname="apple";', "else if(type==1){;", '\tname="banana";', "}"]
SET_C = numbered("this is line", 3)
SET_D = [line.replace("\t", "    ") for line in SET_B]
SET_E = numbered("this is line ", 4)
TRIM_SAMPLE = ["  this is line 1  ", "  this is line 2  ", "   this is line 3  ", "  this is line 4 "]
RTRIM_SAMPLE = ["  this is line 1  ", "  this is line 2  ", "   this is line 3     ", "  this is line 4  "]
MODIFY_SAMPLE = numbered(" this is test", 4)

CONTENT = valued("c", "content", "content, especially when the <content> begins with '-' character")
REPLACEMENT = valued("r", "replacement", "replacement, especially when the <replacement> begins with '-' character")
OPERATION = valued("o", "operation", "operation: up, low, trim, ltrim, rtrim, quo, squo", "up")

GET_LONE = "when there is only one param, it will be explained as <arrayName> or <lineFilter> based on condition."
REPLACE_LONE = "when there is only one param, it will be explained as <lineFilter> or <replacement> based on condition."
MODIFY_LONE = "when there is only one param, it will be explained as <lineFilter> or <operation> based on condition."


def append_examples(short):
    table = {
        "aal": [(SET_A, " vx.aal '//this is $<yourArrayName>'"), (SET_B, " vx.aal  '//this is comment#<1>' :name")],
        "abl": [(SET_A, " vx.abl 'line#1  '"), (SET_B, " vx.abl  //  :name")],
        "ial": [(SET_C, " vx.ial '  //this is content#1'"), (SET_D, " vx.ial  '    //this is content#<1>' :name")],
        "ibl": [(SET_C, " vx.ibl '  //this is content#1'"), (SET_D, " vx.ibl  '    //this is content#<1>' :name")],
        "aaol": [(SET_E, " vx.aaol ';//this is content#1'")],
        "aael": [(SET_E, " vx.aael ';//this is content#1'")],
        "abol": [(SET_E, " vx.abol //")],
        "abel": [(SET_E, " vx.abel //")],
        "iaol": [(SET_E, " vx.iaol '// #<uuid>'")],
        "iael": [(SET_E, " vx.iael '// #<uuid>'")],
        "ibol": [(SET_E, " vx.ibol '//this is content#1'")],
        "ibel": [(SET_E, " vx.ibel '//this is content#1'")],
    }
    return table[short]


APPEND_DESCRIPTIONS = {
    "aal": "append after lines", "aaol": "append after odd lines", "aael": "append after even lines",
    "abl": "append before lines", "abol": "append before odd lines", "abel": "append before even lines",
    "ial": "insert after lines", "iaol": "insert after odd lines", "iael": "insert after even lines",
    "ibl": "insert before lines", "ibol": "insert before odd lines", "ibel": "insert before even lines",
}

# name as typed -> (positional names, options, usage body)
USAGE = {
    "gl": (["[<arrayName>]", "[<lineFilter>]"], SELECTION,
           body("get lines", ["by default, it will get all lines and store them in an array named a.", GET_LONE],
                [(TYPE_NAME, "vx.gl a /typeName/"), (numbered("this is line", 4, ";"), "vx.gl 21")])),
    "gol": (["[<arrayName>]"], [HELP],
            body("get odd lines", ["by default, it will get all odd lines and store them in an array named a."],
                 [(numbered("this is line", 4, ";"), "vx.gol a")])),
    "gel": (["[<arrayName>]"], [HELP],
            body("get even lines", ["by default, it will get all even lines and store them in an array named a."],
                 [(numbered("this is line", 4, ";"), "vx.gel a")])),
    "dl": (["[<lineFilter>]"], SELECTION,
           body("delete lines", ["by default, it will delete all lines."],
                [(["this is test", "", "  ", "this is test"], "vx.dl /\\s*/ -w"),
                 (numbered("this is line", 6), "vx.dl 3,1-2 ")])),
    "dol": ([], [HELP], body("delete odd lines", [], [(numbered("this is line", 4), "vx.dol")])),
    "del": ([], [HELP], body("delete even lines", [], [(numbered("this is line", 4), "vx.del ")])),
    "trim": (["[<lineFilter>]"], SELECTION, body("trim lines", [], [(TRIM_SAMPLE, " vx.trim 21")])),
    "ltrim": (["[<lineFilter>]"], SELECTION, body("left-trim lines", [], [(TRIM_SAMPLE, " vx.ltrim ")])),
    "rtrim": (["[<lineFilter>]"], SELECTION, body("right-trim lines", [], [(RTRIM_SAMPLE, " vx.rtrim ")])),
    "rnl": (["[<replacement>]", "[<lineFilter>]"], [valued("r", "replacement", "replacement")] + SELECTION,
            body("replace new line", [REPLACE_LONE], [(["000001", "000002", "000003"], " vx.rnl , ")])),
    "dnl": (["[<lineFilter>]"], SELECTION,
            body("delete new line", [], [(["000001,", "000002,", "000003,"], " vx.dnl ")])),
    "rl": (["[<replacement>]", "[<lineFilter>]"], [REPLACEMENT] + SELECTION,
           body("replace lines", ["by default, it will replace each lines with an empty string.", REPLACE_LONE],
                [(TYPE_NAME, "vx.rl '\tname = \"$<yourArrayName>\"' /typeName/")])),
    "rol": (["[<replacement>]"], [REPLACEMENT, HELP],
            body("replace odd lines", ["by default, it will replace each odd lines with an empty string."],
                 [(numbered("this is line", 4), "vx.rol 'this is odd line'")])),
    "rel": (["[<replacement>]"], [REPLACEMENT, HELP],
            body("replace even lines", ["by default, it will replace each even lines with an empty string."],
                 [(numbered("this is line", 4), "vx.rel 'this is even line'")])),
    "ml": (["<operation>", "[<lineFilter>]"], [OPERATION] + SELECTION,
           body("modify lines", ["by default(<operation> = up), it will upperCase all lines.", MODIFY_LONE],
                [(MODIFY_SAMPLE, " vx.ml up 21"), (MODIFY_SAMPLE, " vx.ml squo")])),
    "mol": (["<operation>"], [OPERATION, HELP],
            body("modify odd lines", ["by default(<operation> = up), it will upperCase all odd lines."],
                 [(MODIFY_SAMPLE, " vx.mol quo")])),
    "mel": (["<operation>"], [OPERATION, HELP], body("modify even lines", [], [(MODIFY_SAMPLE, " vx.mel trim")])),
}
for _short, _description in APPEND_DESCRIPTIONS.items():
    _all_lines = _short in ("aal", "abl", "ial", "ibl")
    USAGE[_short] = (["[<content>]", "[<lineFilter>]"] if _all_lines else ["[<content>]"],
                     [CONTENT] + (SELECTION if _all_lines else [HELP]),
                     body(_description, [], append_examples(_short)))

LONG_NAMES = {
    "getLine": "gl", "getOddLine": "gol", "getEvenLine": "gel", "deleteLine": "dl", "deleteOddLine": "dol",
    "deleteEvenLine": "del", "leftTrim": "ltrim", "rightTrim": "rtrim", "replaceNewLine": "rnl",
    "deleteNewLine": "dnl", "replaceLine": "rl", "replaceOddLine": "rol", "replaceEvenLine": "rel",
    "modifyLine": "ml", "modifyOddLine": "mol", "modifyEvenLine": "mel", "appendAfterLine": "aal",
    "appendAfterOddLine": "aaol", "appendBeforeOddLine": "abol", "insertBeforeEvenLine": "ibel",
}


def usage_of(name):
    """The usage text of a command typed as `name` (long or short)."""
    params, options, usage_body = USAGE[LONG_NAMES.get(name, name)]
    return usage(name, params, options, usage_body)
