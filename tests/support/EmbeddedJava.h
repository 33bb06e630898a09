#pragma once

namespace support {

/// Starts the process's Java machine, unless it runs already, and hands it to engine::jni. It holds the host's classes
/// and those of tests/java, and checks every JNI call: a warning of that check fails the test. The game's native
/// methods are those of the test program, so Java can call back. Call it after the asset root and the writable path
/// are set: Java gets them as Launcher.assetRoot() and Launcher.saveFolder().
void startJava();

/// How many JNI local references exist; a call that leaks one raises the count.
int countLocalReferences();

} // namespace support
