/*
 * Keeps a window's state and hands the work on the desktop to the host. Setters signal only a
 * value that differs, while showing and closing change isShowing without a signal. Both close and
 * closeForGood go through closeEvenIfHidden: the first adds its conditions before it, the second
 * hides the window even after a failure.
 */
#include "kit/window.h"

namespace mrv {

Window::Window(std::string name, std::string caption, WindowHost& host)
    : windowName(std::move(name)), title(std::move(caption)), host(host) {}

void Window::setCaption(std::string_view caption) {
    if (title == caption) return;
    title.assign(caption);
    changedSignal.notify();
}

void Window::setColor(Color color) {
    if (background == color) return;
    background = color;
    changedSignal.notify();
}

void Window::setFontColor(Color color) {
    if (foreground == color) return;
    foreground = color;
    changedSignal.notify();
}

void Window::setWidth(int pixels) {
    if (widthPixels == pixels) return;
    widthPixels = pixels;
    changedSignal.notify();
}

void Window::setHeight(int pixels) {
    if (heightPixels == pixels) return;
    heightPixels = pixels;
    changedSignal.notify();
}

void Window::setBorderless(bool borderless) {
    if (isBorderless == borderless) return;
    isBorderless = borderless;
    changedSignal.notify();
}

void Window::show() {
    // Unlike in showModal, the flag follows the call, so a host that throws leaves it as it was.
    host.show(*this);
    isShowing = true;
}

void Window::showModal() {
    // Showing comes first, for the host's modal loop runs until the window stops showing.
    isShowing = true;
    try {
        host.showModal(*this);
    } catch (...) {
        isShowing = false;
        throw;
    }
}

void Window::maximise() {
    host.maximise(*this);
}

void Window::bringToFront() {
    host.bringToFront(*this);
}

void Window::centre() {
    host.centre(*this);
}

void Window::close() {
    // A close handler that calls close again returns here, so onClose does not run a second time
    // inside itself.
    if (!isShowing || closing) return;
    if (onCloseQuery && !onCloseQuery()) return;
    closeEvenIfHidden();
}

void Window::closeEvenIfHidden() {
    if (closing) return;
    // The close handler runs while the window still shows: when it fails, the window stays open.
    closing = true;
    try {
        if (onClose) onClose();
    } catch (...) {
        // Left set, it would make each later attempt to close return at once.
        closing = false;
        throw;
    }
    closing = false;
    isShowing = false;
    host.hide(*this);
}

void Window::closeForGood() {
    try {
        closeEvenIfHidden();
    } catch (...) {
        isShowing = false;
        host.hide(*this);
        throw;
    }
}

// When two controls share a name, the one adopted first is found.
Control* Window::find(std::string_view controlName) const {
    for (Control* control : owned) {
        if (control->name() == controlName) return control;
    }
    return nullptr;
}

}  // namespace mrv
