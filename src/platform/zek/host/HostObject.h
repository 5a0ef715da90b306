#pragma once

#include <memory>

namespace selk::seal_napi {
class Context;
}

namespace zek {

/// Gives a script context the `host` object, through which its scripts call the registered callback records, one
/// method for each result kind, with the number of the host function first:
///
///     host.text(19, "argument")        a text                 host.integer(1)      a whole number
///     host.boolean(14, "argument")     true or false          host.real(0)         a real number
///     host.action(34, "argument")      nothing                host.promise(9)      a promise
///     host.promise(3, "argument")      a promise, for the kind that takes a text
///     host.info(2, ...values)          nothing; the host function gets the values themselves
///
/// and `host.general.text`, `.boolean`, `.integer` and `.action` for the general family; `host.cdo.text`,
/// `.boolean`, `.action(n, text, flag)` and `.promise` (a promise of the text the host will give) for the
/// cloud-document family; `host.theme()` gives the
/// theme's name from the registered theme record (empty without one); `host.client()` the version facts that the
/// client set, as `{version: "25.3.2", build: "117"}` (empty texts before it set them); `host.addCallback(name,
/// function)` files the function with the share sheet's provider, to hear what the host tells listeners of that name. A
/// text argument may be left out (the empty text; for `boolean`, no argument at all). A number that is not a whole
/// 32-bit number, or an argument that is not a text, throws a `TypeError`; so does a kind that the host does not offer.
/// A promise kind that answers no promise gives undefined. Install it on the context's script thread.
void InstallHostObject(const std::shared_ptr<selk::seal_napi::Context>& context);

} // namespace zek
