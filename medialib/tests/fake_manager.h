// A manager that records every call and answers commands from a script,
// for tests of the command channel without an engine.
#pragma once

#include "avplay/cipl_manager.h"

#include <map>
#include <string>
#include <vector>

namespace avplaytest {

struct ExecuteCall {
    std::wstring session; // "(null)" for the current session
    std::wstring command;
    bool hasReply;
    int capacity;
    bool hasOutValue;
};

struct ScriptedAnswer {
    HRESULT result = S_OK;
    std::wstring reply;
    int32_t outValue = 0;
    // Fill the whole reply buffer without a terminator.
    bool overrunReply = false;
};

class FakeManager : public ICiplManager {
  public:
    HRESULT __stdcall QueryInterface(REFIID, void** out) override {
        *out = this;
        return S_OK;
    }
    ULONG __stdcall AddRef() override { return 1; }
    ULONG __stdcall Release() override { return 1; }
    HRESULT __stdcall SetEscapeChar(int, wchar_t) override { return S_OK; }
    HRESULT __stdcall Shutdown(int, int) override { return S_OK; }
    HRESULT __stdcall OpenSession(int kind, const wchar_t* name, int) override {
        calls.push_back({name ? name : L"(null)", L"OpenSession", false, kind, false});
        return S_OK;
    }
    HRESULT __stdcall CloseSession(int kind, const wchar_t* name) override {
        calls.push_back({name ? name : L"(null)", L"CloseSession", false, kind, false});
        return S_OK;
    }
    HRESULT __stdcall SetSessionParam(const wchar_t* session, int paramId,
                                      const int32_t* values) override {
        lastParam = {values[0], values[1], values[2]};
        calls.push_back({session ? session : L"(null)", L"SetSessionParam", false, paramId, false});
        return S_OK;
    }
    HRESULT __stdcall Execute(const wchar_t* session, const wchar_t* command, wchar_t* reply,
                              int capacity, int32_t* outValue) override {
        calls.push_back({session ? session : L"(null)", command, reply != nullptr, capacity,
                         outValue != nullptr});
        const auto found = answers.find(command);
        const ScriptedAnswer answer = found != answers.end() ? found->second : ScriptedAnswer();
        if (reply != nullptr && capacity > 0) {
            if (answer.overrunReply) {
                for (int i = 0; i < capacity; ++i)
                    reply[i] = L'r';
            } else {
                const std::wstring text = answer.reply.substr(0, capacity - 1);
                text.copy(reply, text.size());
                reply[text.size()] = 0;
            }
        }
        if (outValue != nullptr)
            *outValue = answer.outValue;
        return answer.result;
    }
    HRESULT __stdcall SetEventCallback(void*, CiplEventCallback) override { return callbackResult; }

    std::vector<std::wstring> Commands() const {
        std::vector<std::wstring> texts;
        for (const ExecuteCall& call : calls)
            texts.push_back(call.command);
        return texts;
    }

    std::vector<ExecuteCall> calls;
    std::map<std::wstring, ScriptedAnswer> answers;
    std::vector<int32_t> lastParam;
    HRESULT callbackResult = S_OK;
};

} // namespace avplaytest
