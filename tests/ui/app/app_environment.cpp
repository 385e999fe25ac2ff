// Ends the test process's QApplication after the last test, before static destructors.
#include "window_fixture.h"

#include <gtest/gtest.h>

namespace {
class QtApplicationEnvironment : public ::testing::Environment {
public:
    void TearDown() override
    {
        delete testsupport::uiAppSlot();
        testsupport::uiAppSlot() = nullptr;
    }
};

[[maybe_unused]] const ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);
} // namespace
