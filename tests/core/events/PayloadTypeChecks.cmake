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

# Each refusal names the kind and what it was given, on one line of the compiler's output, so that an error elsewhere
# in the file does not pass for it.
set(then "[^\n]*")
set(badge "onBadgeChange, game::E_BADGE_TYPE>")
wren_wrong_payload(TextForAnEnumeration "no matching function for call to ${then}${badge}::NotificationFor\\(std::[^)]*string")
wren_wrong_payload(StoredNumberForAnEnumeration "no matching function for call to ${then}${badge}::NotificationFor\\(int\\)")
wren_wrong_payload(NumberForATruthValue
    "no matching function for call to ${then}onRedeemCouponFailed, bool>::NotificationFor\\(int\\)")
wren_wrong_payload(NothingForAKindThatCarries "no matching function for call to ${then}${badge}::NotificationFor\\(\\)")
wren_wrong_payload(SomethingForAKindThatCarriesNothing
    "no matching function for call to ${then}onInitMain>::NotificationFor\\(int\\)")
wren_wrong_payload(EngineValueMadeByHand
    "no matching function for call to ${then}onAvatarDownloaded, std::[^>]*string[^>]*> >::NotificationFor\\(engine::Value\\)")
wren_wrong_payload(EventForgedOutsideTheKinds "error: ${then}Notification\\(engine::Value\\)${then} is private")
wren_wrong_payload(PayloadChangedAfterPosting "error: passing ${then}const engine::Value${then} as ${then}this${then} argument discards qualifiers")
wren_wrong_payload(ReadAsAnotherType "error: conversion from ${then}E_BADGE_TYPE${then} to non-scalar type ${then}const std::string")
wren_wrong_payload(ReadAsAnotherKind
    "error: use of deleted function ${then}read\\(const Other\\*\\) \\[with Other = [^]]*onReward, game::RewardNotice>")
wren_wrong_payload(ReadAKindThatCarriesNothing "no matching function for call to ${then}onInitMain>::read\\(")
