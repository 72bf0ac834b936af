"""Usage texts of the column commands, written out from their documented layout, for golden cases.

Used by make_columns_cases.py; the golden files are what ctest runs.
"""

from lines_usage import CRLF, SITE, divider, heading  # noqa: F401  (shared layout pieces)
from lines_usage import valued as string_opt  # noqa: F401


def flag(letter, name, description):
    return (letter, name, description)


COLUMN_DESC = "[<nth>][<columnType>], especially when the <nth> is negative"
TYPE_LINE = "<columnType>:  @<builtInRegex>, /<regex>/[<mode>], :<literalString>."


def column(default, description=COLUMN_DESC):
    return string_opt("c", "column", description, default)


FROM = string_opt("f", "from", COLUMN_DESC, "1@pw")
TO = string_opt("t", "to", "[<mth>][<columnType>], especially when the <mth> is negative", "-1@pw")
GROUP = ("g", "groupCapture", "group capture (when the <columnType> is /<regex>/[<mode>])  (int [=0])")
IGNORE = flag("i", "ignoreCase", "ignore case (for the <columnType>)")
IGNORE_SHORT = flag("i", "ignoreCase", "ignore case (for <columnType>)")
WHOLE_WORD = flag("w", "wholeWord", "whole word (when the <columnType> is :<literalString>) ")
INCLUDE = flag("d", "include", "include the nth column")
REPLACEMENT = string_opt("r", "replacement", "replacement, especially when the <replacement> begins with '-' character")
CONTENT = string_opt("k", "content", "content, especially when the <content> begins with '-' character")
OPERATION = string_opt("o", "operation", "operation: up, low, trim, ltrim, rtrim, quo, squo", "up")
TRIM_RESULT = ("t", "trimResult", "trim the result (bool [=1])")
FRAME = [string_opt("l", "lineFilter",
                    "line filter: @<builtInRegex>, /<regex>/[<mode>], :<literalString>, <grouping>"),
         flag("I", "ignoreCaseL", "ignore case (for the <lineFilter>)"),
         flag("W", "wholeLine", "match the whole line (for the <lineFilter>)"),
         flag("h", "help", "print this message")]

SPEC = "[<nth>][<columnType>]"
MSPEC = "[<mth>][<columnType>]"

SESSION = ["$('#sessionModal [name=\"session-id\"]').text(sessionId);",
           "$('#sessionModal [name=\"session-name\"]').text(sessionName);",
           "$('#sessionModal [name=\"session-type\"]').val(sessionType);"]
COMMENTS = ["private int id;//this is comment1", "private string name;//this is comment2",
            "private string type;//this is comment3"]
PERSON = ["person.setId(id);", "person.setName(name);", "person.setGender(gender);"]
VARS = ["var a=3*10;", "var b=22*110;", "var c=103*88;"]
SESS_VARS = ['var sessionId=sessDiv.find("#session-id").val();',
             'var sessionName=sessDiv.find("#session-name").val();',
             'var sessionType=sessDiv.find("#session-type").val();']
RC1 = ['if ("02".equals(type)) {', '\ttypeName1 = "apple";', '} else if ("01".equals(type)) {',
       '\ttypeName1 ="banana";', '}']
RC2 = ['<option value = "2" class = "mp4">MP4</option>', '<option value = "3" class = "pdf">PDF</option>',
       '<option value = "1" class = "pic">PIC</option>', '<option value = "4" class = "url">URL</option>']
HSSF = ["HSSFCell cell1_8 = row1.createCell((short) 9);", "HSSFCell cell1_9 = row1.createCell((short) 10);",
        "HSSFCell cell1_10 = row1.createCell((short) 11);"]
FIELDS = ["int field1 = obj.val[9];", "String field2 = obj.val[10];", "String field3 = obj.val[11];"]
DC1 = ["line8.   sheet.setColumnWidth((short) 2, 8*256); ", "line9.   sheet.setColumnWidth((short) 3, 12*256);",
       "line10.  sheet.setColumnWidth((short) 4, 30*256); "]
DC2 = ['  strBuf.append("  this is a test");', '  strBuf.append("  this is a test2");',
       '  strBuf.append("  he said\\" hi\\"  ");']
DWC = ['strBuf.append("  this is a test").append("\\r\\n");', 'strBuf.append("  this is a test2").append("\\r\\n");',
       'strBuf.append("  he said\\" hi\\"  ").append("\\r\\n");']
MAC = ['strBuf.append("  this is a test1 ").append("\\r\\n");', 'strBuf.append("this is a test2").append("\\r\\n");',
       'strBuf.append("  he said\\" hi\\"  ").append("\\r\\n");']
AAC = ["comment on column emp.id", "  is '';", "comment on column emp.name", "  is '';",
       "comment on column emp.leader_id", "  is '';"]
ABC = ["font8*6", "width9*7", "height10*8"]
GX = ["int\tid\tthis is a comment01", "string\tname\tthis is a comment02", "string\tgender\tthis is a comment03"]
CSV = ['this is a test,"in, here","he said ""this way"" "', "3.68, 2.478,-5.00"]
SPC = ["int, id, this is a comment04", "int, name, this is a comment05", "int, gender, this is a comment06"]
NOTE = "--Note: you can use the array as below,"

GET_LONE = ("when there is only one param, it will be explained as [<nth>][<columnType>] if it begins with "
            "[@/:\\d] and option -c is not specified, otherwise <arrayName>.")


def sentences_of(default, lone=None):
    return [default, TYPE_LINE] + ([lone] if lone else [])


# name: (description, positional names, own options, body lines after the description line,
#        examples [(lines, command)], closing lines, description gets " of <columnType>.")
COMMANDS = {
    "gc": ("get all columns or the nth column", [SPEC, "[<arrayName>]"],
           [column("0@pw"), GROUP, IGNORE, WHOLE_WORD],
           sentences_of("by default(<nth> = 0 and <columnType> = @pw), it will get all columns of Program Word, and "
                        "store them in an array named a.", GET_LONE),
           [(PERSON, "vx.gc 3@pw a"), (VARS, "vx.gc 2/\\d+/ b")], [], True),
    "gac": ("get after the nth column", [SPEC, "[<arrayName>]"],
            [column("1@pw"), GROUP, IGNORE, WHOLE_WORD, INCLUDE],
            sentences_of("by default([<nth>][<columnType>] = 1@pw), it will get the string after the first column of "
                         "Program Word, and store them in an array named a.", GET_LONE),
            [(SESS_VARS, "vx.gac 1:= a")], [], True),
    "gbc": ("get before the nth column", [SPEC, "[<arrayName>]"],
            [column("-1@pw"), GROUP, IGNORE, WHOLE_WORD, INCLUDE],
            sentences_of("by default([<nth>][<columnType>] = -1@pw), it will get the string before the last column "
                         "of Program Word, and store them in an array named a.", GET_LONE),
            [(SESSION, "vx.gbc 1:.")], [], True),
    "gwc": ("get between the nth and the mth column", [SPEC, MSPEC, "[<arrayName>]"],
            [FROM, TO, IGNORE, WHOLE_WORD, flag("d", "include", "include the nth and the mth column")],
            sentences_of("by default(from = 1@pw, to = -1@pw), it will get the string between the first and the last "
                         "column of Program Word, and store them in an array named a."),
            [(SESSION, "vx.gwc  2:(  ^-1:)  a")], [], True),
    "rc": ("replace all columns or the nth column", [SPEC, "[<replacement>]"],
           [column("1@pw"), REPLACEMENT, GROUP, IGNORE, WHOLE_WORD],
           sentences_of("by default([<nth>][<columnType>] = 1@pw), it will replace the first column of Program Word "
                        "with an empty string.",
                        "when there is only one param, it will be explained as [<nth>][<columnType>] or "
                        "<replacement> based on condition."),
           [(RC1, "vx.rc 1/\\d+/  #<01>  -l :equals"), (RC2, "vx.rc 1i #1")], [], True),
    "rac": ("replace after the nth column", [SPEC, "[<replacement>]"],
            [column("1@pw"), REPLACEMENT, GROUP, IGNORE, WHOLE_WORD, INCLUDE],
            sentences_of("by default([<nth>][<columnType>] = 1@pw), it will replace the string after the first "
                         "column of Program Word with an empty string."),
            [(HSSF, "vx.rac 1:= 'row1.createCell((short) #8);'")], [], True),
    "rbc": ("replace before the nth column", [SPEC, "[<replacement>]"],
            [column("-1@pw"), REPLACEMENT, GROUP, IGNORE, WHOLE_WORD, INCLUDE],
            sentences_of("by default([<nth>][<columnType>] = -1@pw), it will replace the string before the last "
                         "column of Program Word with an empty string."),
            [(FIELDS, "vx.rbc 1/=/ '$<yourArrayName.1> $<yourArrayName.2>'")], [], True),
    "rwc": ("replace between the nth and the mth column", [SPEC, MSPEC, "[<replacement>]"],
            [FROM, TO, REPLACEMENT, IGNORE, WHOLE_WORD, INCLUDE],
            sentences_of("by default(from = 1@pw, to = -1@pw), it will replace the string between the first and the "
                         "last column of Program Word with an empty string."),
            [(SESSION, "vx.rwc  2:(  -t -1:)  field#<1>")], [], True),
    "dc": ("delete all columns or the nth column", [SPEC], [column("1@pw"), GROUP, IGNORE_SHORT, WHOLE_WORD],
           sentences_of("by default([<nth>][<columnType>] = 1@pw), it will delete the first column of Program Word."),
           [(DC1, "vx.dc 1v"), (DC2, "vx.dc 2b")], [], True),
    "dac": ("delete after the nth column", [SPEC], [column("1@pw"), GROUP, IGNORE, WHOLE_WORD, INCLUDE],
            sentences_of("by default([<nth>][<columnType>] = 1@pw), it will delete the string after the first column "
                         "of Program Word."),
            [(COMMENTS, "vx.dac 1:;")], [], True),
    "dbc": ("delete before the nth column", [SPEC], [column("-1@pw"), GROUP, IGNORE_SHORT, WHOLE_WORD, INCLUDE],
            sentences_of("by default([<nth>][<columnType>] = -1@pw), it will delete the string before the last "
                         "column of Program Word."),
            [(COMMENTS, "vx.dbc 1/;/ -d")], [], True),
    "dwc": ("delete between the nth and the mth column", [SPEC, MSPEC], [FROM, TO, IGNORE, WHOLE_WORD, INCLUDE],
            sentences_of("by default(from = 1@pw, to = -1@pw), it will delete the string between the first and the "
                         "last column of Program Word."),
            [(DWC, 'vx.dwc 1:" 3w')], [], True),
    "mc": ("modify all columns or the nth column", [SPEC, "[<operation>]"],
           [column("1@pw"), OPERATION, GROUP, IGNORE_SHORT, WHOLE_WORD],
           sentences_of("by default([<nth>][<columnType>] = 1@pw, <operation>=up), it will upperCase the first "
                        "column of Program Word.",
                        "when there is only one param, it will be explained as [<nth>][<columnType>] or <operation> "
                        "based on condition."),
           [(["setid", "setname", "setgender"], "vx.mc 4ch up"), (["id: 0001", "name: jack", "age: 28"],
                                                                 "vx.mc 2w squo")], [], True),
    "mac": ("modify after the nth column", [SPEC, "[<operation>]"],
            [column("1@pw", "[<nth>][<columnType>], especially when teh <nth> is negative"), OPERATION, GROUP,
             IGNORE, WHOLE_WORD, INCLUDE],
            sentences_of("by default([<nth>][<columnType>] = 1@pw, <operation>=up), it will upperCase the string "
                         "after the first column of Program Word."),
            [(MAC, 'vx.mac 1:" ltrim')], [], True),
    "mbc": ("modify before the nth column", [SPEC, "[<operation>]"],
            [column("-1@pw"), OPERATION, GROUP, IGNORE, WHOLE_WORD, INCLUDE],
            sentences_of("by default([<nth>][<columnType>] = -1@pw, <operation>=up), it will upperCase the string "
                         "before the last column of Program Word."),
            [(MAC, 'vx.mbc ^-3:" rtrim')], [], True),
    "mwc": ("modify between the nth and the mth column", [SPEC, MSPEC, "[<operation>]"],
            [FROM, TO, OPERATION, IGNORE, WHOLE_WORD, INCLUDE],
            sentences_of("by default(from = 1@pw, to = -1@pw, operation = up), it will upperCase the string between "
                         "the first and the last column of Program Word."),
            [(SESSION, "vx.mwc  2:(  ^-1:)  trim")], [], True),
    "aac": ("append after the nth column", [SPEC, "[<content>]"],
            [column("1@pw"), CONTENT, GROUP, IGNORE, WHOLE_WORD],
            sentences_of("by default([<nth>][<columnType>] = 1@pw), it will append <content> after the first column "
                         "of Program Word."),
            [(AAC, "  vx.aac '1:\\'' 'this is $<yourArrayName>' -l /;/")], [], True),
    "abc": ("append before the nth column", [SPEC, "[<content>]"],
            [column("1@pw"), CONTENT, GROUP, IGNORE, WHOLE_WORD],
            sentences_of("by default([<nth>][<columnType>] = 1@pw), it will append <content> before the last column "
                         "of Program Word."),
            [(ABC, "vx.abc 1i ^-")], [], True),
    "gx": ("get excel data", ["[<arrayName>]"], [TRIM_RESULT],
           ["this command will split each line with a separator '\\t', so it equals command "
            "\"vx.spc /\\t/ <arrayName>\".", "normally, you should use this command in excel.",
            "by default(<arrayName> = a), the result will be stored in an array named a."],
           [(GX, "vx.gx b")], [NOTE, "private $<b.1> $<b.2>;//$<b.3>", "vx.p"], False),
    "csv": ("get csv data", ["[<arrayName>]"], [TRIM_RESULT],
            ["csv: comma separated values.",
             "by default(<arrayName> = a), the result will be stored into an array named a."],
            [(CSV, "vx.csv a")], [NOTE, "$<a.2>;//$<a.3>", "vx.p"], False),
    "spc": ("split into columns", ["[<separator>]", "[<arrayName>]"],
            [string_opt("s", "separator", "<separator>"), IGNORE, WHOLE_WORD, TRIM_RESULT],
            ["by default(<arrayName> = a), the result will be stored in an array named a.",
             "when there is only one param, it will be explained as <separator> if it begins with [@/:\\d] and "
             "option -s is not specified, otherwise <arrayName>."],
            [(SPC, "vx.spc /,/ b")], [NOTE, "private $<b.1> $<b.2>;//$<b.3>", "vx.p"], False),
}

LONG_NAMES = {"gc": "getColumn", "gac": "getAfterColumn", "gbc": "getBeforeColumn", "gwc": "getBetweenColumn",
              "rc": "replaceColumn", "rac": "replaceAfterColumn", "rbc": "replaceBeforeColumn",
              "rwc": "replaceBetweenColumn", "dc": "deleteColumn", "dac": "deleteAfterColumn",
              "dbc": "deleteBeforeColumn", "dwc": "deleteBetweenColumn", "mc": "modifyColumn",
              "mac": "modifyAfterColumn", "mbc": "modifyBeforeColumn", "mwc": "modifyBetweenColumn",
              "aac": "appendAfterColumn", "abc": "appendBeforeColumn", "gx": "getExcel", "csv": "getCSVData",
              "spc": "splitColumn"}
SHORT_NAMES = {long: short for short, long in LONG_NAMES.items()}


def body_of(short):
    description, _, _, sentences, examples, closing, suffix = COMMANDS[short]
    pieces = [description + (" of <columnType>." if suffix else "")] + sentences
    for n, (lines, command) in enumerate(examples, 1):
        pieces += [heading(n)] + lines + [command]
    return CRLF.join(pieces + closing)


def usage_of(name):
    """The usage text of a command typed as `name` (long or short)."""
    short = SHORT_NAMES.get(name, name)
    _, params, options, _, _, _, _ = COMMANDS[short]
    options = options + FRAME
    text = "usage: vx." + name + " " + "".join(p + " " for p in params) + "[-options] ... " + CRLF
    text += "options:" + CRLF
    width = max(len(n) for _, n, _ in options)
    for letter, n, description in options:
        text += "  -" + letter + ", --" + n + " " * (width + 4 - len(n)) + description + CRLF
    text += divider("description") + CRLF + body_of(short) + CRLF + divider(SITE) + CRLF
    return text
