// The part of a practice run that the window keeps out of its header: the open practice
// file, the binding of the converter and the desktop services (or a test's own).
#pragma once

#include "Form1.h"
#include "desktopservices.h"
#include "practice/brontelbinding.h"
#include "practice/practicefile.h"
#include "practice/services.h"

#include <cstdint>
#include <memory>

// Colours of the letter blocks, 0x00BBGGRR.
namespace blockcolour {
constexpr uint32_t kNeutral = 0xFFFFFF;  // white
constexpr uint32_t kRight = 0x00C000;    // green
constexpr uint32_t kWrong = 0x0000FF;    // red
} // namespace blockcolour

// What a run needs besides the window's own fields: the open practice file, the
// binding of the converter, and the desktop services (or the ones a test put in).
struct Form1::PracticeRun {
    explicit PracticeRun(Form1 *form)
        : ownChooser(form), ownMessages(form), chooser(&ownChooser), messages(&ownMessages),
          clock(&ownClock)
    {
        bindConverter(QString());
    }

    // A new binding from `folder` (empty: the executable's folder). Its one failure
    // report goes to whichever message boxes are in use when it binds.
    void bindConverter(const QString &folder)
    {
        converter = std::make_unique<practice::BrontelBinding>(folder, [this](const QString &text) {
            messages->showMessage(text, practice::MessageIcon::Critical);
        });
    }

    DialogFileChooser ownChooser;
    DialogMessageBoxes ownMessages;
    SystemDayClock ownClock;
    practice::FileChooser *chooser;
    practice::MessageBoxes *messages;
    practice::DayClock *clock;
    std::unique_ptr<practice::BrontelBinding> converter;
    std::unique_ptr<practice::PracticeFile> file = std::make_unique<practice::PracticeFile>();
};

