// The file-trace setting, with the environment this executable's tests are
// started with (see test.env).

#include <gtest/gtest.h>

#include <string>

#include "io/SysFile.h"
#include "platform/System.h"

namespace {

TEST(FileTrace, TheSettingAtLoadIsKeptWhateverTheEnvironmentDoesLater) {
    const std::string* setting = SysFile::getFileTraceSetting();
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(*setting, "on");
    ASSERT_TRUE(platform::setEnvironment("QARFILETRACE", "off"));
    EXPECT_EQ(SysFile::getFileTraceSetting(), setting);
    EXPECT_EQ(*SysFile::getFileTraceSetting(), "on");
    ASSERT_TRUE(platform::unsetEnvironment("QARFILETRACE"));
    ASSERT_NE(SysFile::getFileTraceSetting(), nullptr);
    EXPECT_EQ(*SysFile::getFileTraceSetting(), "on");
}

}  // namespace
