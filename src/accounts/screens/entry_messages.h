// What the operator is told when the entry of a voucher or a template is refused.
#pragma once

#include "accounts/rules/entry_refusal.h"
#include "dorvanix/app.h"
#include "platform/text/locale.h"

namespace tavo {

enum class Document { voucher, voucher_template };

/// A voucher outside the accounting period, or for a user without the right, opens read-only without a word.
void tell(App& app, const EntryRefusal& refusal, Document document);

constexpr Text template_code{"Template Code", "模版編號", "模版编号"};
constexpr Text bar_in_template_code{"A template code can not contain \"|\" !", "模版編號不能含有「|」！",
                                    "模版编号不能含有“|”！"};

} // namespace tavo
