#pragma once
// The command language: every command as one row (handler, long name, short name, description),
// in registration order. The row's position is the command's id.
#define VX_COMMAND_LIST(X)                                                                   \
  X(RunPrint, L"print", L"p", L"print")                                                       \
  X(RunPrintWithNoNewline, L"printWithNoNewline", L"pnn", L"print with no new line")          \
  X(RunGetLine, L"getLine", L"gl", L"get lines")                                              \
  X(RunGetOddLine, L"getOddLine", L"gol", L"get odd lines")                                   \
  X(RunGetEvenLine, L"getEvenLine", L"gel", L"get even lines")                                \
  X(RunReplaceLine, L"replaceLine", L"rl", L"replace lines")                                  \
  X(RunReplaceOddLine, L"replaceOddLine", L"rol", L"replace odd lines")                       \
  X(RunReplaceEvenLine, L"replaceEvenLine", L"rel", L"replace even lines")                    \
  X(RunDeleteLine, L"deleteLine", L"dl", L"delete lines")                                     \
  X(RunDeleteOddLine, L"deleteOddLine", L"dol", L"delete odd lines")                          \
  X(RunDeleteEvenLine, L"deleteEvenLine", L"del", L"delete even lines")                       \
  X(RunModifyLine, L"modifyLine", L"ml", L"modify lines")                                     \
  X(RunModifyOddLine, L"modifyOddLine", L"mol", L"modify odd lines")                          \
  X(RunModifyEvenLine, L"modifyEvenLine", L"mel", L"modify even lines")                       \
  X(RunAppendAfterLine, L"appendAfterLine", L"aal", L"append after lines")                    \
  X(RunAppendAfterOddLine, L"appendAfterOddLine", L"aaol", L"append after odd lines")         \
  X(RunAppendAfterEvenLine, L"appendAfterEvenLine", L"aael", L"append after even lines")      \
  X(RunAppendBeforeLine, L"appendBeforeLine", L"abl", L"append before lines")                 \
  X(RunAppendBeforeOddLine, L"appendBeforeOddLine", L"abol", L"append before odd lines")      \
  X(RunAppendBeforeEvenLine, L"appendBeforeEvenLine", L"abel", L"append before even lines")   \
  X(RunInsertAfterLine, L"insertAfterLine", L"ial", L"insert after lines")                    \
  X(RunInsertAfterOddLine, L"insertAfterOddLine", L"iaol", L"insert after odd lines")         \
  X(RunInsertAfterEvenLine, L"insertAfterEvenLine", L"iael", L"insert after even lines")      \
  X(RunInsertBeforeLine, L"insertBeforeLine", L"ibl", L"insert before lines")                 \
  X(RunInsertBeforeOddLine, L"insertBeforeOddLine", L"ibol", L"insert before odd lines")      \
  X(RunInsertBeforeEvenLine, L"insertBeforeEvenLine", L"ibel", L"insert before even lines")   \
  X(RunTrim, L"trim", L"trim", L"trim lines")                                                 \
  X(RunLeftTrim, L"leftTrim", L"ltrim", L"left-trim lines")                                   \
  X(RunRightTrim, L"rightTrim", L"rtrim", L"right-trim lines")                                \
  X(RunReplaceNewLine, L"replaceNewLine", L"rnl", L"replace new line")                        \
  X(RunDeleteNewLine, L"deleteNewLine", L"dnl", L"delete new line")                           \
  X(RunDeleteBlankLine, L"deleteBlankLine", L"dbl", L"delete blank/empty lines")              \
  X(RunDeleteDuplicateLine, L"deleteDuplicateLine", L"ddl", L"delete duplicate lines")        \
  X(RunDuplicateLine, L"duplicateLine", L"dupe", L"duplicate each line for n times")          \
  X(RunSort, L"sort", L"sort", L"sort lines")                                                 \
  X(RunReverse, L"reverse", L"rvs", L"reverse the order of lines")                            \
  X(RunQuote, L"quote", L"quo", L"wrap each line in quotes")                                  \
  X(RunSquote, L"squote", L"squo", L"wrap each line in  single quotes")                       \
  X(RunAlign, L"align", L"align", L"align with the first line")                               \
  X(RunGetColumn, L"getColumn", L"gc", L"get all columns or the nth column")                  \
  X(RunGetAfterColumn, L"getAfterColumn", L"gac", L"get after the nth column")                \
  X(RunGetBeforeColumn, L"getBeforeColumn", L"gbc", L"get before the nth column")             \
  X(RunGetBetweenColumn, L"getBetweenColumn", L"gwc", L"get between the nth and the mth column") \
  X(RunReplaceColumn, L"replaceColumn", L"rc", L"replace all columns or the nth column")     \
  X(RunReplaceAfterColumn, L"replaceAfterColumn", L"rac", L"replace after the nth column")    \
  X(RunReplaceBeforeColumn, L"replaceBeforeColumn", L"rbc", L"replace before the nth column") \
  X(RunReplaceBetweenColumn, L"replaceBetweenColumn", L"rwc", L"replace between the nth and the mth column") \
  X(RunDeleteColumn, L"deleteColumn", L"dc", L"delete all columns or the nth column")         \
  X(RunDeleteAfterColumn, L"deleteAfterColumn", L"dac", L"delete after the nth column")       \
  X(RunDeleteBeforeColumn, L"deleteBeforeColumn", L"dbc", L"delete before the nth column")    \
  X(RunDeleteBetweenColumn, L"deleteBetweenColumn", L"dwc", L"delete between the nth and the mth column") \
  X(RunModifyColumn, L"modifyColumn", L"mc", L"modify all columns or the nth column")         \
  X(RunModifyAfterColumn, L"modifyAfterColumn", L"mac", L"modify after the nth column")       \
  X(RunModifyBeforeColumn, L"modifyBeforeColumn", L"mbc", L"modify before the nth column")    \
  X(RunModifyBetweenColumn, L"modifyBetweenColumn", L"mwc", L"modify between the nth and the mth column") \
  X(RunAppendAfterColumn, L"appendAfterColumn", L"aac", L"append after the nth column")       \
  X(RunAppendBeforeColumn, L"appendBeforeColumn", L"abc", L"append before the nth column")    \
  X(RunGetExcel, L"getExcel", L"gx", L"get excel data")                                       \
  X(RunGetCSVData, L"getCSVData", L"csv", L"get csv data")                                    \
  X(RunSplitColumn, L"splitColumn", L"spc", L"split into columns")                            \
  X(RunGetString, L"getString", L"gs", L"get strings")                                        \
  X(RunGetOddString, L"getOddString", L"gos", L"get odd strings")                             \
  X(RunGetEvenString, L"getEvenString", L"ges", L"get even strings")                          \
  X(RunReplaceString, L"replaceString", L"rs", L"replace strings")                            \
  X(RunReplaceOddString, L"replaceOddString", L"ros", L"replace odd strings")                 \
  X(RunReplaceEvenString, L"replaceEvenString", L"res", L"replace even strings")              \
  X(RunModifyString, L"modifyString", L"ms", L"modify strings")                               \
  X(RunModifyOddString, L"modifyOddString", L"mos", L"modify odd strings")                    \
  X(RunModifyEvenString, L"modifyEvenString", L"mes", L"modify even strings")                 \
  X(RunAppendAfterString, L"appendAfterString", L"aas", L"append after strings")              \
  X(RunAppendAfterOddString, L"appendAfterOddString", L"aaos", L"append after odd strings")   \
  X(RunAppendAfterEvenString, L"appendAfterEvenString", L"aaes", L"append after even strings") \
  X(RunAppendBeforeString, L"appendBeforeString", L"abs", L"append before strings")           \
  X(RunAppendBeforeOddString, L"appendBeforeOddString", L"abos", L"append before odd strings") \
  X(RunAppendBeforeEvenString, L"appendBeforeEvenString", L"abes", L"append before even strings") \
  X(RunSplitString, L"splitString", L"sps", L"split into strings")                            \
  X(RunUpperCase, L"upperCase", L"up", L"upperCase the text")                                 \
  X(RunLowerCase, L"lowerCase", L"low", L"lowerCase the text")                                \
  X(RunHelp, L"help", L"h", L"show help message")
