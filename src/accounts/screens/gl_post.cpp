// Posting: a supervisor marks a batch of vouchers as final.
#include "accounts/screens/account_screens.h"
#include "accounts/screens/batch_selector.h"
#include "dorvanix/dialogs/prompts.h"

namespace tavo {
namespace {

namespace text {
constexpr Text caption{"Posting", "過帳", "过帐"};
constexpr Text not_supervisor{"You are not the supervisor of system, can not post the voucher!",
                              "您不是系統管理員，不能過帳！", "您不是系统管理员，不能过帐！"};
constexpr Text post_option{"Posting option", "過帳選項", "过帐选项"};
constexpr Text posting{"Posting ... ... please wait!", "正在過帳 ... ... 請稍候！",
                       "正在过帐 ... ... 请稍候！"};
constexpr Text finished{"Post finish!", "過帳完成！", "过帐完成！"};
constexpr Text skipped_vouchers{"\n%1 voucher(s) skipped, because they are open for editing.",
                                "\n有 %1 張傳票正在修改中，未有過帳。",
                                "\n有 %1 张凭证正在修改中，没有过帐。"};
} // namespace text

// The selector defines the batch and post_batch does the marking; the form adds the wait window
// and the report of the result.
class frmGlPost : public baseform {
public:
    explicit frmGlPost(App& app) : baseform(app, "frmGlPost", text::caption) {
        close_on_escape();
        body(Down{Across{Picture{"post"}, Frame{text::post_option, selector_.rows()}},
                  Buttons{cmdOK, cmdClose}});
    }

private:
    // The form stays open afterwards, so several batches can be posted one after the other.
    void post() {
        // Declared outside the lambda so that the count outlives the write and can go into the
        // message.
        std::size_t skipped = 0;
        const bool posted = try_writing(app, [&] {
            // The wait window lasts as long as the lambda, so it is gone before the closing
            // message appears.
            const WaitWindow wait{app.desktop, say(text::posting)};
            skipped = post_batch(app.books(), selector_.batch());
        });
        // The second sentence is added only when something was skipped. With 3 skipped vouchers
        // the English text is "Post finish!" and, on the next line, "3 voucher(s) skipped, because
        // they are open for editing." If the writing failed, neither is shown.
        if (posted)
            popmess(app, say(text::finished) +
                             (skipped == 0 ? QString{} : say(text::skipped_vouchers).arg(skipped)));
    }

    BatchSelector selector_{this, "opgPostType"};
    cbutton cmdOK{this, "cmdOK", catalogue.cmd_ok, "ok", [this] { post(); }};
    cmdclose cmdClose{this, "cmdClose", catalogue.cmd_close};
};

} // namespace

void gl_post(App& app) {
    // The right is tested once, before the form exists; the form itself does not ask again.
    if (app.user.glsuper)
        open_screen<frmGlPost>(app);
    else
        poperror(app, text::not_supervisor);
}

} // namespace tavo
