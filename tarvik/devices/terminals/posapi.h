#pragma once
// The C interface of the terminal library "posapi.dll", loaded by name at run time. All
// texts are 8-bit, Boolean results one byte (non-zero true).
#ifdef __cplusplus
extern "C" {
#endif

typedef unsigned char (*pos_open_t)(void** handle, const char* name, const char* log);
typedef unsigned char (*pos_open_with_timeout_t)(void** handle, const char* name, const char* log, int timeout);
typedef unsigned char (*pos_close_t)(void** handle);
typedef unsigned char (*pos_set_t)(void* handle, const char* name, const char* value);
typedef unsigned char (*pos_get_t)(void* handle, const char* name, char* value, int valueSize);
typedef unsigned char (*pos_send_t)(void* handle, int action);
typedef int (*pos_receive_t)(void* handle, int timeoutMs);
typedef unsigned char (*pos_get_first_t)(void* handle, char* name, int nameSize, char* value, int valueSize);
typedef unsigned char (*pos_get_next_t)(void* handle, char* name, int nameSize, char* value, int valueSize);
typedef int (*pos_error_t)(void* handle, char* text, int textSize);

#ifdef __cplusplus
}
#endif
