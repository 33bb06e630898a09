#pragma once

#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace support {

/// Holds this thread to the permissions of files and folders while it lives, as any user is held to them; root passes
/// them by otherwise. The game saves on the thread that makes it.
class KeptToPermissions {
public:
    KeptToPermissions() { setOverride(/*allowed=*/false); }
    KeptToPermissions(const KeptToPermissions&) = delete;
    KeptToPermissions& operator=(const KeptToPermissions&) = delete;
    ~KeptToPermissions() { setOverride(/*allowed=*/true); }

private:
    static void setOverride(bool allowed)
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct capabilities[_LINUX_CAPABILITY_U32S_3]{};
        ASSERT_EQ(syscall(SYS_capget, &header, capabilities), 0);
        constexpr unsigned kOverride = 1u << CAP_DAC_OVERRIDE;
        unsigned& effective = capabilities[0].effective;
        effective = allowed ? effective | (capabilities[0].permitted & kOverride) : effective & ~kOverride;
        ASSERT_EQ(syscall(SYS_capset, &header, capabilities), 0);
    }
};

} // namespace support
