// The texts of the new-company wizard.
#pragma once

#include "admin/screens/company_boxes.h"

namespace tavo::wizard_text {

// Besides the window's caption, this becomes the program's title, encoded for the current locale.
constexpr Text caption{"Add company wizard", "新增公司精靈", "新增公司精灵"};

// Both in the order of AddMode.
constexpr Text modes[] = {
    {" Use sample chart of accounts", " 使用樣本會計科目表", " 使用样本会计科目表"},
    {" Copy chart of accounts from an existing company", " 複製已存在公司的會計科目表",
     " 复制已存在公司的会计科目表"},
    {" Point to and access a shared accounting data folder", " 新增共享會計資料路徑",
     " 新增共享会计资料路径"},
    {" Restore accounting data from ZIP file", " 從壓縮檔案中釋放會計資料", " 从压缩档案中释放会计资料"}};
// show_object takes both arrays at the option's number less 1, so option 2 reads entry 1. A new
// mode needs an entry in each at the same place. The tip appears on the first page and again on
// the second.
constexpr Text tips[] = {
    {"Please select sample chart of accounts: You may select and preview the sample chart of  accounts from "
     "below or set up your own chart of accounts.",
     "請選擇樣本會計科目表：您可以在下面選擇及預覽樣本會計科目表，也可以自行設定會計科目表。",
     "请选择样本会计科目表：您可以在下面选择及预览样本会计科目表，也可以自行设定会计科目表。"},
    {"You can select the target company's chart of accounts from below and copy it to your newly setup company.",
     "您可以在下面選擇一間公司，把它的會計科目表複製到新增的公司。",
     "您可以在下面选择一间公司，把它的会计科目表复制到新增的公司。"},
    {"You can point to the folder containing the accounting data of an existing company and add that company "
     "under the ( Select Company ) screen. System will fill  the fields Co. Name, Create Date, Co. Type and "
     "A/C Period from the target accounting folder.",
     "您可以指向一間已存在公司的會計資料路徑。這間公司便會加入（選擇公司）畫面。"
     "系統會從該路徑取得公司名稱、創建日期、公司分類及會計期間。",
     "您可以指向一间已存在公司的会计资料路径。这间公司便会加入（选择公司）画面。"},
    {"You can select the target ZIP file from the next button to unzip the accounting data to your new company "
     "accounting folder!",
     "您可以用下一頁的按鈕選擇壓縮檔案，把會計資料釋放到新公司的會計資料路徑！",
     "您可以用下一页的按钮选择压缩档案，把会计资料释放到新公司的会计资料路径！"}};

// Two strings are enough here, as the Chinese wording is the same in both scripts.
constexpr Text page1_title{"Copy new company", "新增公司"};
constexpr Text page1_title2{"Wizard must know the add company mode", "精靈需要知道新增公司的方式",
                            "精灵需要知道新增公司的方式"};
constexpr Text page1_subtitle{"Please select the add company mode", "請選擇新增公司的方式",
                              "请选择新增公司的方式"};

constexpr Text page2_title{"Sample chart of accounts or source accounting data",
                           "樣本會計科目表或來源會計資料", "样本会计科目表或来源会计资料"};
constexpr Text page2_title2{"Wizard must know the source accounting data", "精靈需要知道會計資料的來源",
                            "精灵需要知道会计资料的来源"};
constexpr Text view_chart{"View Chart of accounts", "查看會計科目表", "查看会计科目表"};
constexpr Text own_chart{"Setup my own Chart of Accounts", "自行設定會計科目表", "自行设定会计科目表"};
constexpr Text locate_archive{"Locate ZIP file (*.zip)  to restore", "選擇要釋放的壓縮檔案 (*.zip)",
                              "选择要释放的压缩档案 (*.zip)"};
// The second page is not skipped for a shared folder, although there is nothing to choose on it;
// this line fills the gap.
constexpr Text just_go_on{
    "Select [Only add a pointer to the folder of the existing A/C data] mode, just to click [Next] ",
    "選擇了[新增共享會計資料路徑]，只須按[下一步]", "选择了[新增共享会计资料路径]，只须按[下一步]"};

constexpr Text page3_title{"New company data", "新公司資料", "新公司资料"};
constexpr Text page3_title2{"Wizard must know the basic data of the new company",
                            "精靈需要知道新公司的基本資料", "精灵需要知道新公司的基本资料"};
constexpr Text page3_subtitle{"Please input the new company data", "請輸入新公司的資料",
                              "请输入新公司的资料"};
// These labels are short because the form pairs each with its box in one list of fields. The names
// are as short, and are meant to be read with their namespace, as in text::name.
constexpr Text name{"Co. Name:", "公司名稱:", "公司名称:"};
constexpr Text type{"Co. Type:", "公司分類:", "公司分类:"};
constexpr Text created{"Create Date:", "創建日期:", "创建日期:"};
constexpr Text period{"A/C Period:", "會計期間:", "会计期间:"};
// Stands between the two date boxes of the period, in the same row.
constexpr Text to{"To", "至"};
constexpr Text folder{"A/C Folder:", "會計資料路徑:", "会计资料路径:"};
/// Followed by a folder of this system.
constexpr Text folder_format{"Please input the accounting folder as ", "請依此格式輸入會計資料路徑：",
                             "请按此格式输入会计资料路径："};

constexpr Text archive_dialog{"Please select the ZIP FILE directory", "請選擇壓縮檔案來源目錄",
                              "请选择压缩档案来源目录"};
constexpr Text archive_label{"ZIP File:", "壓縮檔案:", "压缩档案:"};
constexpr Text open{"Open", "打開", "打开"};
constexpr Text folder_dialog{"Please select the accounting data directory", "請選擇會計資料的儲存目錄",
                             "请选择会计资料的储存目录"};
constexpr Text folder_label{"Directory: ", "目錄: ", "目录: "};
// Shown while the archive is inspected, right after it is chosen and long before anything is
// unpacked.
constexpr Text checking{"Checking the ZIP file, please wait...", "正在檢測壓縮檔案，請稍候 ．．．",
                        "正在检测压缩档案，请稍候 ．．．"};

// For the button that views a chart. The next text is for the Next button, which can also be
// satisfied by the box for an own chart.
constexpr Text no_chart_to_view{"Please select the sample chart of account !",
                                "請選擇[樣本會計科目]才可以查看！", "请选择[样本会计科目]才可以查看！"};
constexpr Text no_chart{"You must select the sample of chart of account !",
                        "您必須選擇一個指定的樣本會計科目！", "您必须选择一个指定的样本会计科目！"};
constexpr Text no_source{"You must select the source company accounting folder !",
                         "您必須選擇其他公司的會計資料路徑！", "您必须选择其他公司的会计资料路径！"};
// For a company that is in the list but whose folder is no longer found. When no company is chosen
// at all, the text above is used.
constexpr Text source_gone{
    "The source accounting folder does not exist, you can not copy data from this source folder !",
    "這個來源會計資料路徑不存在，\n您不能從這個資料夾中拷貝會計資料！",
    "这个来源会计资料路径不存在，\n您不能从这个文件夹中拷贝会计资料！"};
constexpr Text no_archive{"You must select a zip file that contain company data!",
                          "您必須選擇一個包含公司資料的壓縮檔案！", "您必须选择一个包含公司资料的压缩文件！"};
constexpr Text archive_missing{"This file not exist !", "這個檔案不存在！", "这个文件不存在！"};
// Followed by an empty line and the description of the fault that the inspection found.
constexpr Text not_an_archive{"This is not a valid ZIP file, retry another please !",
                              "這不是一個有效的壓縮檔案，請另選其他檔案！",
                              "这不是一个有效的压缩文件，请另选其他文件！"};
// The file could be read as an archive, but has no ledger in it. It is not accepted, and the path
// box is emptied.
constexpr Text archive_without_ledger{"the ZIP file does not contain the database, can not unzip to system !",
                                      "這個壓縮檔案不包含資料檔案，不能解壓至系統使用！",
                                      "这个压缩文件不包含资料文件，不能解压至系统使用！"};
// A notice and not a refusal: the archive is still accepted, and the operator types the company's
// data on the third page.
constexpr Text archive_without_settings{
    "Not any company data in this ZIP file, user must create it yourself !",
    "沒有任何公司資料在這個壓縮檔案中，用戶必須自行創建！",
    "没有任何公司资料在这个压缩文件中，用户必须自行创建！"};
// Shown after Finish in archive mode only; the other modes close the wizard without a message.
constexpr Text unzipped{"Unzip files OK !", "釋放文件成功！", "释放文件成功！"};
// In the order of the members of PeriodRefusals: no start, no end, end before start. All three
// strings have the same type, so a swapped pair would compile and show the wrong message. The last
// one sends the operator to the box of the end date.
constexpr PeriodRefusals period_refusals{
    {"You must input the accounting start date !", "您必須輸入會計年度開始日期！",
     "您必须输入会计年度开始日期！"},
    {"You must input the accounting end date !", "您必須輸入會計年度結束日期！",
     "您必须输入会计年度结束日期！"},
    {"Wrong period of fiscal year !", "不正確的會計年度期間！", "不正确的会计年度期间！"}};

} // namespace tavo::wizard_text
