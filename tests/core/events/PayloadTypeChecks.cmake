# An event's kind fixes the type of its payload, and these checks show that the compiler holds to it. Each compiles
# PayloadUses.cpp alone, with the right uses and the one wrong use that its name selects, and passes when the
# compiler refuses that use for the reason given. RightUsesBuild has no wrong use and must build, so that a check
# cannot pass through a fault of its own set-up.
set(payload_uses ${CMAKE_CURRENT_LIST_DIR}/PayloadUses.cpp)
set_source_files_properties(${payload_uses} PROPERTIES HEADER_FILE_ONLY ON)
set(payload_compile ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only -Wall -Wextra -Werror
    -I${PROJECT_SOURCE_DIR}/src -I${PROJECT_SOURCE_DIR}/platform)

add_test(NAME PayloadTypes.RightUsesBuild COMMAND ${payload_compile} ${payload_uses})

function(wren_wrong_payload name refusal)
    add_test(NAME PayloadTypes.${name} COMMAND ${payload_compile} -DWRONG_${name} ${payload_uses})
    set_tests_properties(PayloadTypes.${name} PROPERTIES PASS_REGULAR_EXPRESSION "${refusal}")
endfunction()

set(no_such_constructor "error: no matching function for call to .*NotificationFor\\(")
wren_wrong_payload(TextForAnEnumeration "${no_such_constructor}")
wren_wrong_payload(StoredNumberForAnEnumeration "${no_such_constructor}")
wren_wrong_payload(NumberForATruthValue "${no_such_constructor}")
wren_wrong_payload(NothingForAKindThatCarries "${no_such_constructor}")
wren_wrong_payload(SomethingForAKindThatCarriesNothing "${no_such_constructor}")
wren_wrong_payload(EngineValueMadeByHand "${no_such_constructor}")
wren_wrong_payload(EventForgedOutsideTheKinds "error: .*Notification\\(engine::Value\\).* is private")
wren_wrong_payload(PayloadChangedAfterPosting "error: passing .*const engine::Value.* as .*this.* argument discards qualifiers")
wren_wrong_payload(ReadAsAnotherType "error: conversion from .*E_BADGE_TYPE.* to non-scalar type")
wren_wrong_payload(ReadAsAnotherKind "error: use of deleted function .*read\\(const Other\\*\\)")
wren_wrong_payload(ReadAKindThatCarriesNothing "error: no matching function for call to .*::read\\(")
