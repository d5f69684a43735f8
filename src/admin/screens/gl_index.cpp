// Re-index: the question before it and the message after it.
#include "admin/screens/company_screens.h"
#include "admin/screens/reindex_window.h"
#include "dorvanix/dialogs/prompts.h"

namespace tavo {
namespace {
namespace text {

constexpr Text question{"Are you sure you want to reindex all the file(s) ?",
                        "確定重建所有資料檔的索引文件嗎 ?", "确定重建所有资料档的索引文件吗？"};
constexpr Text finished{"Re-index data file finish !", "重建索引檔案完畢！", "重建索引档案完毕！"};

} // namespace text
} // namespace

void gl_index(App& app) {
    if (!yesno(app, text::question, msg_no))
        return;
    // Set when reindex declines to run, which is not a failed write. It is therefore tested before
    // written, so that a refusal is not followed by the message of success.
    std::optional<std::string> refused;
    const bool written = try_writing(app, [&] {
        // Lives inside the lambda, so the progress window is gone before a message appears.
        ReindexWindow window{app};
        refused = reindex(app.books(), app.user.gcuserid, window.report());
    });
    if (refused)
        poperror(app, reindex_refusal(*refused, app.locale()));
    else if (written)
        popmess(app, text::finished);
}

} // namespace tavo
