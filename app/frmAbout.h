// The About window: title artwork, version and transliteration notes, the usage help
// and a contact line. Shown modally; every opening builds it afresh.
#pragma once

#include <QDialog>

class QPushButton;

namespace controls {
class ImageBox;
class Label;
} // namespace controls

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget *parent = nullptr);

    // Controls, named as in the window's table (object names alike).
    QPushButton *cmdOK = nullptr;
    controls::Label *Label2 = nullptr;          // contact line
    controls::Label *Label1 = nullptr;          // usage help
    controls::ImageBox *Image1 = nullptr;       // title artwork
    controls::Label *lblDescription = nullptr;  // version and transliteration notes

    static QString helpText();
    static QString descriptionText();
    static QString contactText();
};
