/*
 * Prepares the data, starts the program under an Operator and, for galleries, saves pictures of
 * its screens after checking their layout. The language and screen size are read by start(), so a
 * test sets them before it. log_in() calls start() itself when there is no operator yet and ends
 * with no screen open. Gallery takes both values from its parameter and runs each test once per
 * view.
 */
#include "driver/screen_test.h"

#include "dorvanix/controls/boxes.h"
#include "support/gallery.h"

#include <QCheckBox>
#include <QRadioButton>

namespace tavo {
namespace {

void remove_all_rows(Transaction& write, Table& table) {
    table.scan([&](const Row& row) { write.remove(row); });
}

void expect_nothing_clipped(QWidget& window) {
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        const bool shows_text = qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget) ||
                                dynamic_cast<Box*>(widget);
        // Leaves out what cannot be seen in this window: hidden widgets and those that belong to
        // another window. Names with "qt_" are Qt's own inner parts.
        if (!shows_text || !widget->isVisible() || widget->window() != window.window() ||
            widget->objectName().startsWith("qt_"))
            continue;
        const std::string name =
            (widget->objectName() + " " + widget->property("text").toString()).toStdString();
        // A fixed width or an ignored size hint means that the width was chosen on purpose, so the
        // hints say nothing about it. Such a widget must still lie within the window.
        const bool is_sized_by_hand = widget->minimumWidth() == widget->maximumWidth() ||
                                      widget->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored;
        // Either hint is enough: a widget 80 wide passes with a minimum hint of 90 if its size
        // hint is 75.
        EXPECT_TRUE(is_sized_by_hand || widget->width() >= widget->minimumSizeHint().width() ||
                    widget->width() >= widget->sizeHint().width())
            << name << " is too narrow";
        EXPECT_TRUE(window.rect().contains(QRect{widget->mapTo(&window, QPoint{}), widget->size()}))
            << name << " sticks out";
    }
}

} // namespace

void ScreenTest::empty_the_demo() {
    Books demo{installation.demo()};
    Transaction write{demo};
    // Tables whose names start with "User" keep their rows. The rest are emptied in one
    // transaction.
    for (const std::string& table : gatable)
        if (!table.starts_with("User"))
            remove_all_rows(write, Open_Table(demo, table));
    write.commit();
}

void ScreenTest::add_clerk(const std::string& user_id, const std::vector<std::string>& rights) {
    Books demo{installation.demo()};
    User& users = demo.user();
    Usermenu& menu = demo.usermenu();
    // The user and the rights are committed together. Each code gets a row marked as selected;
    // codes that are not listed get no row at all.
    Transaction write{demo};
    write.append(users.blank().set(users.user_id, user_id).set(users.full_name, "Clerk"));
    for (const std::string& code : rights)
        write.append(
            menu.blank().set(menu.user_id, user_id).set(menu.type_no, code).set(menu.selected, true));
    write.commit();
}

Operator& ScreenTest::start() {
    // The language is read from the saved settings, so it must be stored before the App is made.
    // For English nothing is written.
    if (language != Language::english) {
        RootTables root{installation.path()};
        ProgramSettings settings = chk_root_mem(root, [](const QString&) { return false; });
        settings.sys_language = language;
        save_program_settings(root, settings);
    }
    // The clock and the printers are passed as functions that read the members of the test, so a
    // test can change them while the program runs.
    app_.emplace(
        installation.path(), [this] { return now; }, Printers{[this] { return printers; }}, screen_size);
    // The Operator keeps a reference to the App and runs it at once, so the App has to exist
    // first.
    return operator_.emplace(*app_);
}

Operator& ScreenTest::log_in(const QString& user_id, const QString& password) {
    Operator& op = operator_ ? *operator_ : start();
    // Enter passes each of these screens only if it is showing, in the order in which they come.
    // So this works from a fresh start as well as from a later point.
    for (const char* before : {"frmWelcome", "frmSeleCom"})
        if (op.screen() == before)
            op.type("\n");
    // An id of two characters gets no Enter of its own, any other does: "AB" is typed as it is,
    // "ABC" as "ABC" and Enter.
    op.type(user_id.size() == 2 ? user_id : user_id + "\n").type(password + "\n");
    if (!op.screen().isEmpty())
        throw std::logic_error{("The login stopped at " + op.screen() + " " + op.message()).toStdString()};
    return op;
}

Gallery::Gallery() {
    language = GetParam().language;
    screen_size = GetParam().screen_size;
}

void Gallery::photograph(const std::string& unit) {
    baseform& form = operator_->form();
    // A form that is not a window of its own is pictured with the widget around it.
    photograph(unit, form.isWindow() ? static_cast<QWidget&>(form) : *form.parentWidget());
    EXPECT_TRUE(form.width() >= form.minimumSizeHint().width() &&
                form.height() >= form.minimumSizeHint().height() && form.width() <= screen_size.width() &&
                form.height() <= app().desktop.work_area().height())
        << unit << " does not fit the display";
}

void Gallery::photograph(const std::string& unit, QWidget& window) {
    expect_nothing_clipped(window);
    Path file = gallery_path(unit, language);
    // Pictures of the larger display go into a subfolder under the same file name, so the two
    // sizes do not overwrite each other: at 1920, "a/b.png" becomes "a/large/b.png".
    if (screen_size.width() > 1024)
        file = file.parent_path() / "large" / file.filename();
    create_folder(file.parent_path());
    EXPECT_TRUE(window.grab().save(to_qstring(file)));
}

// Not every folder of screen tests takes pictures.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Gallery);
// Three languages at two sizes make six runs of each test. The name joins the number of the
// language and the width, as these two together are unique, which GoogleTest demands, and use only
// digits and an underscore.
INSTANTIATE_TEST_SUITE_P(
    Views, Gallery,
    testing::Values(View{Language::english, {1024, 768}}, View{Language::traditional, {1024, 768}},
                    View{Language::simplified, {1024, 768}}, View{Language::english, {1920, 1080}},
                    View{Language::traditional, {1920, 1080}}, View{Language::simplified, {1920, 1080}}),
    [](const auto& view) {
        return std::to_string(static_cast<int>(view.param.language)) + "_" +
               std::to_string(view.param.screen_size.width());
    });

} // namespace tavo
