// Command 3251 "エクセル編集用ファイル変換" of the address form: the comma/tab
// conversion dialog, told which data file the form shows so that it can
// have the form close that file before converting it, and which files the
// form still holds, which it does not convert back over.

#include "app/MorvikView1.h"
#include "dialogs/DlgExcelFileHenkan.h"

namespace morvik {

namespace {
constexpr int ExcelFileConvertCommand = 3251;
}

void CMorvikView1::registerExcelFileCommand()
{
    commandMap().on(ExcelFileConvertCommand, [this] { OnExcelFileConvert(); });
}

CDlgExcelFileHenkan& CMorvikView1::excelFileDialog()
{
    if (!excelFileDialog_) {
        excelFileDialog_ = new CDlgExcelFileHenkan(this);
        excelFileDialog_->CloseFormFile = [this] { onFileCloseData(); };
        // The other party's records are held too: the form prints them and
        // writes them back when that party is edited.
        excelFileDialog_->FormFiles = [this] { return QStringList{AddressPath, SenderPath}; };
    }
    return *excelFileDialog_;
}

void CMorvikView1::OnExcelFileConvert()
{
    CDlgExcelFileHenkan& dialog = excelFileDialog();
    dialog.m_strOpenFilePath = FormFields.FilePathText;
    runModal(dialog);
}

} // namespace morvik
