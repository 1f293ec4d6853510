// The About window: title artwork, version and transliteration notes, the usage help
// and a contact line. Shown modally; every opening builds it afresh.
#pragma once

#include "core/controls.h"
#include "tablecontrols.h"

#include <QDialog>


class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget *parent = nullptr);

    // The control of row R of core::layout::kAboutControls (object names alike).
    template <core::layout::AboutRow R>
    auto *control() const { return m_controls.get<R>(); }

private:
    TableControls<core::layout::AboutRow> m_controls;
};
