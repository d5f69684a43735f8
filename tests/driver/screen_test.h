// Fixtures that run the real program on a fresh copy of the installed data, on 15 June 2024.
#pragma once

#include "driver/operator.h"
#include "support/test_books.h"
#include "support/test_installation.h"

namespace tavo {

class ScreenTest : public testing::Test {
protected:
    ~ScreenTest() override { operator_.reset(); }

    // Before `start`, a test may change the installation and these.
    TestInstallation installation;
    Language language = Language::english;
    QSize screen_size{1024, 768};
    std::vector<Printer> printers{pdf_printer()};
    QDateTime now{{2024, 6, 15}, {10, 30}};

    void switch_templates_on() { installation.switch_templates_on(); }
    /// Empties the demonstration company's chart, vouchers, codes, groups and templates; its user stays.
    void empty_the_demo();
    /// A user of the demonstration company who is no supervisor and has no password.
    void add_clerk(const std::string& user_id, const std::vector<std::string>& rights);

    /// Starts the program, which then shows the welcome screen.
    Operator& start();
    /// Starts it unless it runs, opens the demonstration company and logs in: the menu then waits.
    Operator& log_in(const QString& user_id = "SU", const QString& password = "123");

    App& app() { return *app_; }
    /// The program's own table set. A `Books other{installation.demo()}` counts as another user.
    Books& books() { return app_->books(); }

    std::optional<App> app_;
    std::optional<Operator> operator_;
};

struct View {
    Language language;
    QSize screen_size;
};

/// A TEST_P of this fixture runs in each language, on the smallest display and on a large one.
class Gallery : public ScreenTest, public testing::WithParamInterface<View> {
protected:
    Gallery();

    /// Fails when a text or a control of the top form is clipped, and leaves its picture as
    /// build/gallery/UNIT-LANGUAGE.png (that of the large display in build/gallery/large/).
    void photograph(const std::string& unit);
    void photograph(const std::string& unit, QWidget& window);
};

} // namespace tavo
