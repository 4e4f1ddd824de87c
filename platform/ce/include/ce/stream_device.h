// Windows CE stream devices ("DMB1:", "MAI1:", "COM7:") routed to driver DLLs.
//
// A device name is three letters, one index digit and a colon ("XXXn:",
// letters in any case). It reaches a driver DLL that exports, by these
// plain names with the C calling convention (extern "C", cdecl), the CE
// stream-driver entry points of its prefix XXX:
//
//   DWORD XXX_Init(LPCWSTR context, LPCVOID busContext);
//         the device context, 0 on failure
//   BOOL  XXX_Deinit(DWORD deviceContext);
//   DWORD XXX_Open(DWORD deviceContext, DWORD access, DWORD shareMode);
//         the open context, 0 on failure
//   BOOL  XXX_Close(DWORD openContext);
//   DWORD XXX_Read(DWORD openContext, LPVOID buffer, DWORD count);
//   DWORD XXX_Write(DWORD openContext, LPCVOID buffer, DWORD count);
//         the bytes moved, (DWORD)-1 on failure
//   BOOL  XXX_IOControl(DWORD openContext, DWORD code, PBYTE in, DWORD inSize,
//                       PBYTE out, DWORD outSize, PDWORD outActual);
//
// Init, Deinit, Open and Close are required; a call whose entry point is
// missing fails with ERROR_NOT_SUPPORTED. A driver sets the last error
// before it fails; the caller sees it. Rules shared between processes (an
// exclusive device) are the driver's own: every process loads it anew.
//
// Which DLL serves a name is found, in this order:
//   1. the devices registered in this process with RegisterStreamDevice;
//   2. the sub-keys of HKEY_LOCAL_MACHINE\Drivers\BuiltIn holding the
//      values Prefix (REG_SZ, "DMB"), Index (REG_DWORD, 1 when absent) and
//      Dll (REG_SZ, a path for LoadLibraryW). XXX_Init then gets the key's
//      path ("Drivers\BuiltIn\<sub-key>") as its context, so the driver can
//      read its own values there; a registered device gets "".
//
// Lifetime: a driver is loaded and XXX_Init is called at the first open of
// its device in the process; XXX_Close runs when a handle is closed;
// XXX_Deinit and the unload follow when the last handle of the device is
// closed and no call into it is still running. XXX_Close is put off until
// the calls running through its handle have returned (StreamCloseHandle
// itself does not wait); a thread ended with TerminateThread inside a
// driver call keeps that open context and its driver until the process
// ends.
//
// The system's code opens every file or device with StreamCreateFile and
// uses the handle-aware calls below, which serve device handles and pass
// every other handle to Win32 unchanged. A device handle is a real handle
// of this process that only these calls understand: it must be closed with
// StreamCloseHandle, and is no use to any other call. A device name with no
// driver fails (ERROR_FILE_NOT_FOUND); it never reaches the host's ports.
#pragma once

#include <windows.h>

namespace ce {

// Makes `prefix` (three letters) `index` (0..9) reach the DLL at `dllPath`
// in this process, ahead of the registry; registering the same name again
// replaces the entry for later first opens. False for a malformed name.
bool RegisterStreamDevice(const wchar_t* prefix, unsigned index, const wchar_t* dllPath);

// Removes a registration of this process (open handles stay usable).
void UnregisterStreamDevice(const wchar_t* prefix, unsigned index);

// True for a stream-device name ("DMB1:").
bool IsStreamDeviceName(const wchar_t* name);

// CreateFileW for files, the device's XXX_Open for a device name; returns
// INVALID_HANDLE_VALUE on failure with the last error set. For a device,
// access and share mode go to XXX_Open; the other arguments are ignored.
HANDLE StreamCreateFile(LPCWSTR name, DWORD access, DWORD shareMode, LPSECURITY_ATTRIBUTES security,
                        DWORD creation, DWORD flags, HANDLE templateFile);

BOOL StreamDeviceIoControl(HANDLE handle, DWORD code, LPVOID in, DWORD inSize, LPVOID out,
                           DWORD outSize, LPDWORD returned, LPOVERLAPPED overlapped);
BOOL StreamReadFile(HANDLE handle, LPVOID buffer, DWORD count, LPDWORD read,
                    LPOVERLAPPED overlapped);
BOOL StreamWriteFile(HANDLE handle, LPCVOID buffer, DWORD count, LPDWORD written,
                     LPOVERLAPPED overlapped);
BOOL StreamCloseHandle(HANDLE handle);

} // namespace ce
