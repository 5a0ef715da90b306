/*
 * Declares the calls that publish two suites of functions.
 */
#pragma once

namespace bus::ylt {

void PublishExpatSuite();
void PublishStringSuite();

} // namespace bus::ylt
