#pragma once

#include "palettes/customtag.h"

#include <QDialog>
#include <optional>

struct ActionEnv;
class QLineEdit;

/// "Add A Custom Tag": edits the four fields of one custom tag; its answer is
/// the tag OK confirmed, nothing when it was cancelled or closed.
class CustomTagEditDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr const char *Caption = "Add A Custom Tag";
    static constexpr const char *CaptionEmpty = "Caption must not be empty!";
    static constexpr const char *StartTagEmpty = "Start Tag must not be empty!";
    static constexpr int HelpContext = 120;

    CustomTagEditDialog(ActionEnv &env, const CustomTag &tag, QWidget *parent = nullptr);

    /// The fields as they stand.
    CustomTag tag() const;
    /// The tag after OK; nothing before it, after Cancel or the close box.
    const std::optional<CustomTag> &confirmedTag() const { return m_confirmed; }

    QLineEdit *captionField() const { return m_caption; }
    QLineEdit *startTagField() const { return m_start; }

public slots:
    void accept() override;
    void reject() override;

private:
    void convertTags(bool upper);

    ActionEnv &m_env;
    QLineEdit *m_caption = nullptr;
    QLineEdit *m_description = nullptr;
    QLineEdit *m_start = nullptr;
    QLineEdit *m_closing = nullptr;
    std::optional<CustomTag> m_confirmed;
};
