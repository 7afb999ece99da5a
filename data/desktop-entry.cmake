# SPDX-FileCopyrightText: 2026 The Ostrel developers
# SPDX-License-Identifier: MIT
# Writes the desktop entry ENTRY from TEMPLATE for the command BIN, at
# install time. Exec holds BIN as one quoted argument, escaped as desktop
# entries say: inside the quotes ", `, $ and \ take a backslash, and each
# backslash is doubled again as a string value's; % is doubled as a field
# code's.
if(BIN MATCHES "[\n\r\t]")
    message(FATAL_ERROR "A desktop entry cannot start a command whose path holds a line break or tab: ${BIN}")
endif()
set(OSTREL_EXEC "${BIN}")
string(REPLACE "\\" "\\\\\\\\" OSTREL_EXEC "${OSTREL_EXEC}")
string(REPLACE "\"" "\\\\\"" OSTREL_EXEC "${OSTREL_EXEC}")
string(REPLACE "`" "\\\\`" OSTREL_EXEC "${OSTREL_EXEC}")
string(REPLACE "$" "\\\\$" OSTREL_EXEC "${OSTREL_EXEC}")
string(REPLACE "%" "%%" OSTREL_EXEC "${OSTREL_EXEC}")
configure_file("${TEMPLATE}" "${ENTRY}" @ONLY)
