# Read by ctest after the unit tests it discovered: the longest of them start first, with the
# end-to-end cases, so that the last seconds of a run are not one long test running alone while the
# other processors wait.
set_tests_properties(
  Round/ArrayStoreOwnSaves.ABurstOfSavesNeverRefusesTheLoadsThatFollowIt/1
  Round/ArrayStoreOwnSaves.ABurstOfSavesNeverRefusesTheLoadsThatFollowIt/2
  Round/ArrayStoreOwnSaves.ABurstOfSavesNeverRefusesTheLoadsThatFollowIt/3
  Commands/ResultAtTheLimit.IsBuiltAndOneMoreIsTheNotice/ReplaceStrings
  OutputBudget.NoCommandBuildsPastTheBudgetOnTheWay
  PROPERTIES COST 25)
set_tests_properties(
  HostRouting.CommandLimitsAtTheirEdges
  Commands/ResultPastTheLimit.StillSavesTheWholeArray/ges
  ColumnLimits.LargestTextKeepsEveryLine
  ArraysMemory.ALargeArrayThatTheFileDoesNotHoldIsNeverLetGo
  ArraysMemory.ALargeArrayIsLetGoOnceWrittenAndReadFromTheFileWhenUsed
  PROPERTIES COST 12)
