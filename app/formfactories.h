#pragma once

class QWidget;

namespace stavemere {

class Registry;
struct FormContext;

// Teaches the registry how to make each of the wizard's windows.
void RegisterForms(Registry& forms, FormContext& context);

// The about box, modal over its owner; returns when it closes.
void ShowAboutBox(FormContext& context, QWidget* owner);

} // namespace stavemere
