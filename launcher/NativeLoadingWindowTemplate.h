#pragma once
// The resource "Window_NativeLoading": the object template of the loading window that the
// player package ships (in the device build it is an engine asset outside the shell). Its
// root carries a canvas and a view-binding table with the seven bindings the window needs;
// its two buttons are text buttons labelled "确定" and "取消".

// Registers the template with the engine resources (again replacing an earlier one). The
// player and the tests call it before the loading window is first opened.
void RegisterNativeLoadingWindowTemplate();
