// The whole protocol between the programs of the unit in one include:
// registered message names, command codes by form, payload records and
// their readers, the settings record, window titles and storage paths.
#pragma once

#include "common/message_names.h"
#include "common/message_codes.h"
#include "common/payloads.h"
#include "common/payload_reader.h"
#include "common/settings_record.h"
#include "common/window_titles.h"
#include "common/storage_paths.h"
#include "common/fixed_messages.h"
