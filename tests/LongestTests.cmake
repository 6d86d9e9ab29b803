# Read by ctest after every suite's test list (tests/CMakeLists.txt): the prison soak's cost.
set(soak PrisonSoak.ADayOfTheFullPrisonKeepsEveryVisitorInOnePlaceAndEveryCountRight)
list(FIND tests_prison_world_TESTS ${soak} found)
if(found GREATER -1)
  set_tests_properties(${soak} PROPERTIES COST 1000)
endif()
