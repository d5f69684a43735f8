/*
 * Converts the open company from one Chinese code page to the other when a button is clicked, at
 * most once in each direction. Both buttons run the same steps with a different Direction: load
 * the mapping, ask, convert under a wait window, then update the company list. The screen that
 * owns the buttons hears of the result through on_converted or on_saved_meanwhile, and has to set
 * both before a click.
 */
#include "admin/screens/conversion_buttons.h"

#include "dorvanix/dialogs/prompts.h"
#include "gl_lib/big5gb.h"

namespace tavo {
namespace {
namespace text {

constexpr Text to_big5{"GB->BIG5", "簡體→繁體", "简体→繁体"};
constexpr Text to_gb{"BIG5->GB", "繁體→簡體", "繁体→简体"};
constexpr Text confirm_to_big5{
    "Note: all the data in this company will be converted to BIG5 code, Are you sure?",
    "注意：這間公司的所有資料將會轉換至繁體字內碼，確定轉換嗎？",
    "注意：这间公司的所有资料将会转换至繁体字内码，确定转换吗？"};
constexpr Text confirm_to_gb{"Note: all the data in this company will be converted to GB code, Are you sure?",
                             "注意：這間公司的所有資料將會轉換至簡體字內碼，確定轉換嗎？",
                             "注意：这间公司的所有资料将会转换至简体字内码，确定转换吗？"};
constexpr Text msg_onlyonetimes{"Note: you can only do converting one times!",
                                "注意：您只能進行一次性的內碼轉換！", "注意：您只能进行一次性的内码转换！"};
constexpr Text msg_converting{"Converting...please wait !", "正在轉換．．．請稍候！",
                              "正在转换．．．请稍候！"};
constexpr Text msg_convertfinish{"Finish !", "完成！"};

} // namespace text
} // namespace

// All that differs between the two buttons, so that convert has no branch on the direction.
struct ConversionButtons::Direction {
    CodePage source;
    CodePage target;
    std::string (big5gb::*map)(std::string_view) const;
    Text msg_confirmtoconvert;
};

ConversionButtons::ConversionButtons(baseform* form, const AsRead& settings_as_read)
    : cmdGB2BIG(form, "cmdGB2BIG", text::to_big5, "convert"),
      cmdBIG2GB(form, "cmdBIG2GB", text::to_gb, "convert"), app_(form->app),
      settings_as_read_(settings_as_read) {
    // The handlers keep the address of this object and hand over its counter by reference, so it
    // must stay where it is while the buttons live.
    cmdGB2BIG.on_click = [this] {
        convert({CodePage::gb(), CodePage::big5(), &big5gb::gb2big, text::confirm_to_big5}, n_gb2big_times);
    };
    cmdBIG2GB.on_click = [this] {
        convert({CodePage::big5(), CodePage::gb(), &big5gb::big2gb, text::confirm_to_gb}, n_big2gb_times);
    };
}

void ConversionButtons::convert(const Direction& direction, int& times) {
    if (times > 0)
        return popmess(app_, text::msg_onlyonetimes);
    // Read before the question, so that a missing code table is asked for, and the step tried again,
    // before the operator has said yes.
    TextMapping mapping;
    // bind_front stores the big5gb object inside the mapping, which therefore still works when
    // on_converted receives it at the end.
    if (!try_writing(app_, [&] { mapping = std::bind_front(direction.map, big5gb{app_.root}); }) ||
        !yesno(app_, direction.msg_confirmtoconvert, msg_no))
        return;

    std::optional<ConversionObstacle> obstacle;
    // An obstacle counts only if this returns true. The wait window ends with the lambda, before
    // any message below is shown.
    const bool ran = try_writing(app_, [&] {
        const WaitWindow wait{app_.desktop, text::msg_converting.in(app_.language)};
        obstacle = convert_company(app_.books(), app_.company, mapping, &settings_as_read_);
    });
    if (!ran)
        return;
    if (obstacle && std::holds_alternative<SettingsSavedMeanwhile>(*obstacle))
        return on_saved_meanwhile();
    if (obstacle)
        return poperror(app_, conversion_refusal(*obstacle, direction.source, app_.locale()));
    // Counted only after success, so a declined, failed or refused attempt can be repeated. The
    // other direction has its own counter and stays available.
    ++times;
    // The company list would show the name in the code page that it has left until the company is opened.
    try_writing(app_,
                [&] { copy_title_to_register(app_.root, app_.sele_dir(), app_.company, direction.target); });
    on_converted(mapping);
    popmess(app_, text::msg_convertfinish);
}

} // namespace tavo
