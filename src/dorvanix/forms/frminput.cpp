#include "dorvanix/forms/frminput.h"

namespace tavo {
namespace {

constexpr Text scaled_legend{
    " Enter=Search, F2=Insert, F3=Locate, F4=Copy, F5=Search, F6=Delete, F7=Print, F8=Sample, F9=Save, ESC=Exit",
    " Enter=查詢, F2=插行, F3=定位, F4=復制, F5=查詢, F6=刪行, F7=列印, F8=模版, F9=存檔, ESC=退出",
    " Enter=查询, F2=插行, F3=定位, F4=复制, F5=查询, F6=删行, F7=列印, F8=模版, F9=存档, ESC=退出"};

/// Underlines the letter, or adds it in brackets as Chinese captions do.
QString with_access_key(QString caption, QChar letter) {
    const qsizetype at = caption.indexOf(letter, 0, Qt::CaseInsensitive);
    return at >= 0 ? caption.insert(at, "\\<") : caption + "(\\<" + letter + ")";
}

} // namespace

frminput::frminput(App& app, const char* window_name, const Caption& caption)
    : baseform(app, window_name, caption) {
    for (cbutton* button :
         {&btnInsert, &btnEdit, &btnDelete, &btnSave, &btnRevert, &btnPrint, &btnKey, &btnClose}) {
        button->skip_tab();
        // The others drop the record in hand, so a box at fault must not hold them up.
        button->checks_box = button == &btnSave || button == &btnPrint;
    }
    // Neither Tab nor a function key reaches these.
    btnDelete.set_caption(with_access_key(catalogue.cmd_delete, 'D'));
    btnPrint.set_caption(with_access_key(catalogue.cmd_print, 'P'));
    btnKey.set_caption(with_access_key(catalogue.cmd_key, 'V'));
}

void frminput::entry_body(const Item& content, const Item& more_buttons) {
    if (scale() > 1)
        lblEnterConfirm.setText(say(scaled_legend));
    lblEnterConfirm.setForegroundRole(QPalette::Highlight);
    body(Down{
        ctoolsbar{btnInsert, btnEdit, btnDelete, btnSave, btnRevert, btnPrint, btnKey, btnClose, Stretch{},
                  more_buttons},
        lblEnterConfirm,
        line3d{},
        content,
    });
}

} // namespace tavo
