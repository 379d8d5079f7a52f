/*
 * Asks the system's EGL for its device list through the EGL device query extensions and checks
 * each entry for Mesa's software marker. The library is opened just for this question and closed
 * again. Whatever keeps the list from being read gives false, the same answer as a GPU.
 */
#include "platform/sdl/GlDevices.h"

#include <EGL/egl.h>
#include <dlfcn.h>

#include <string_view>
#include <vector>

namespace platform {

bool OnlySoftwareGlDevices() {
#ifdef __EMSCRIPTEN__
    // A browser has no EGL to ask, nor dlopen: what draws its WebGL is asked of WebGL itself.
    return false;
#else
    void* library = dlopen("libEGL.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!library) return false;
    using Device = void*;
    using GetProcAddress = void* (*)(const char*);
    using QueryDevices = EGLBoolean (*)(EGLint, Device*, EGLint*);
    using QueryDeviceString = const char* (*)(Device, EGLint);
    // The two queries are extension functions, so their addresses are asked of EGL itself.
    auto address = reinterpret_cast<GetProcAddress>(dlsym(library, "eglGetProcAddress"));
    auto queryDevices =
        address ? reinterpret_cast<QueryDevices>(address("eglQueryDevicesEXT")) : nullptr;
    auto queryString =
        address ? reinterpret_cast<QueryDeviceString>(address("eglQueryDeviceStringEXT")) : nullptr;
    EGLint count = 0;
    // The first call, with no array, only counts the devices; the second fills an array of that
    // size.
    bool software = queryDevices && queryString && queryDevices(0, nullptr, &count) && count > 0;
    std::vector<Device> devices(software ? static_cast<size_t>(count) : 0);
    if (software) software = queryDevices(count, devices.data(), &count);
    // Stops at the first device without the marker: a GPU beside Mesa's rasteriser gives false.
    for (EGLint i = 0; software && i < count; ++i) {
        const char* extensions = queryString(devices[static_cast<size_t>(i)], EGL_EXTENSIONS);
        software = extensions && std::string_view(extensions).find("EGL_MESA_device_software") !=
                                     std::string_view::npos;
    }
    dlclose(library);
    return software;
#endif
}

} // namespace platform
