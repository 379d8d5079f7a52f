// The devices GL may draw with, as the system's EGL lists them: asked without loading any GL
// driver, which alone costs a start a tenth of a second and tens of megabytes.
#pragma once

namespace platform {

// True when every device is Mesa's software rasteriser, so that GL could only draw on the
// processor; false when a GPU is among them, or when EGL cannot say.
bool OnlySoftwareGlDevices();

} // namespace platform
