/*
 * Builds closers that compare by identity, not by function: captures get serials from 1 up, while
 * method closers keep serial 0 and so never equal a capture.
 */
#include "character/ResidueAction.h"

ResidueAction ResidueAction::Capture(std::function<void()> fn) {
    static std::uint64_t nextSerial = 0;
    ResidueAction a;
    a.fn_ = std::move(fn);
    a.serial_ = ++nextSerial;
    return a;
}

ResidueAction ResidueAction::Method(const void* receiver, std::string method, std::function<void()> fn) {
    ResidueAction a;
    a.fn_ = std::move(fn);
    a.receiver_ = receiver;
    a.method_ = std::move(method);
    return a;
}
