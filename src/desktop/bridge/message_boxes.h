#pragma once
// The program's message boxes. Workers ask from their own threads and wait for the answer; the
// box itself is always opened on the GUI thread with QMessageBox::open, never with a nested event
// loop, so thirty jobs asking at once give thirty boxes side by side instead of thirty loops
// stacked inside each other.

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

class QMessageBox;

namespace tw::ui {

using BoxAnswered = std::function<void(int answer)>;  // IDOK, IDYES or IDNO

// GUI thread only: opens the box and returns at once; `answered` runs when it closes (also when
// it is closed without a button: IDNO for Yes/No boxes, IDOK otherwise). A box with an owner
// blocks the owner's window until answered. One without (`owner` nullptr) blocks nothing: it is
// not modal, but transient for the ownerless-box host (the main window), so window managers keep
// it above that window where it can be reached. Such boxes open one at a time per kind (caption,
// text and buttons): asking again while one is open brings that one forward and returns it, and
// its answer goes to every asker.
QMessageBox* OpenBox(QWidget* owner, const std::string& text, const std::string& caption,
                     uint32_t type, BoxAnswered answered = {});

// Any thread: shows the box and blocks until it is answered. From a worker the box opens on the
// GUI thread (owned by whatever `owner` returns there, nullptr for the active window) and the
// worker waits; on the GUI thread itself it runs modally. Without a GUI the default answer comes
// back at once.
int AskAndWait(std::function<QWidget*()> owner, const std::string& text, const std::string& caption,
               uint32_t type);

// Boxes that have no owner window (the tool run's, the update check's) open as windows of their
// own, so the main window stays usable while they wait.
void InstallOwnerlessBoxHandler();
// The window ownerless boxes stay above; nullptr (or a window that went away): none.
void SetOwnerlessBoxHost(QWidget* window);

// Tests stand in for the person at the boxes: the observer sees every box right after it opened
// and may press its buttons. An empty function removes it.
using BoxObserver = std::function<void(QMessageBox* box)>;
void SetBoxObserver(BoxObserver observer);

// The answer a box of `type` gives when it is closed without a button.
int DefaultAnswer(uint32_t type);

// The pieces the job boxes build on. MakeMessageBox makes (not shows) a box of `type` that
// deletes itself when closed; BoxAnswer is the answer a closed box of `type` gave; ShowToObserver
// hands a box that just opened to the tests' observer, if there is one.
QMessageBox* MakeMessageBox(QWidget* owner, const std::string& text, const std::string& caption,
                            uint32_t type);
int BoxAnswer(const QMessageBox* box, uint32_t type);
void ShowToObserver(QMessageBox* box);

}  // namespace tw::ui
